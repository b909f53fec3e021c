// The maker's guide tells the truth: every file docs/levels.md shows is written into a play folder,
// every command it shows is run there, printing just what the guide says, and its level flies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

struct GuideFile {
    std::string name, bytes;
};

struct GuideCommand {
    int guideLine = 0;
    std::string command, output;
};

struct Guide {
    std::vector<GuideFile> files;
    std::vector<GuideCommand> commands;
};

std::vector<std::string> GuideLines() {
    std::ifstream in(VYREX_LEVEL_GUIDE, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file is a fenced block after a line naming it, "`NAME`:"; a command is a "$ " line of a ```sh
// block, the lines up to the next one its output.
Guide ReadGuide() {
    const std::vector<std::string> lines = GuideLines();
    const std::regex named("^`([^`/]+)`:$");
    Guide guide;
    std::string pendingName;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (std::regex_match(lines[i], m, named)) {
            pendingName = m[1];
            continue;
        }
        if (lines[i].rfind("```", 0) != 0) continue;
        const bool commands = lines[i] == "```sh";
        std::vector<std::string> body;
        for (++i; i < lines.size() && lines[i] != "```"; ++i) body.push_back(lines[i]);
        if (!pendingName.empty()) {
            GuideFile file{pendingName, ""};
            for (const std::string& line : body) file.bytes += line + "\n";
            guide.files.push_back(file);
            pendingName.clear();
        }
        if (!commands) continue;
        for (size_t k = 0; k < body.size(); ++k) {
            if (body[k].rfind("$ ", 0) == 0) {
                guide.commands.push_back({static_cast<int>(i - body.size() + k + 1), body[k].substr(2), ""});
            } else if (!guide.commands.empty()) {
                guide.commands.back().output += body[k] + "\n";
            }
        }
    }
    return guide;
}

std::string ProgramFolder() { return fs::path(VYREX_CHECK).parent_path().string(); }

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(LevelGuide, EveryCommandPrintsWhatTheGuideShowsAndTheLevelFlies) {
    const Guide guide = ReadGuide();
    ASSERT_GE(guide.files.size(), 4u);
    ASSERT_GE(guide.commands.size(), 4u);
    ScratchFolder folder;
    for (const GuideFile& file : guide.files) folder.Write(file.name, file.bytes);
    // As the game's first start in the folder would: every shipped file it lacks copied in.
    AddShippedData();
    // The guide's mkdir ~/gate && cp level.3dl ~/gate/, the folder it packs.
    fs::create_directory("gate");
    fs::copy_file("level.3dl", "gate/level.3dl");
    int findings = 0;
    for (const GuideCommand& c : guide.commands) {
        SCOPED_TRACE("the command at guide line " + std::to_string(c.guideLine) + ": " + c.command);
        ASSERT_TRUE(c.command.rfind("vyrex-check ", 0) == 0 || c.command.rfind("vyrex-headless ", 0) == 0);
        const ProgramEnd run = RunProgramAs(
            {.arguments = {"bash", "-c", c.command}, .environment = {"PATH=" + ProgramFolder() + ":/usr/bin:/bin"}});
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.err, "");
        findings += run.out.find(": error: ") != std::string::npos;
    }
    EXPECT_GE(findings, 2) << "the guide shows errors as vyrex-check tells them";

    // The worked example is the level the game loaded and flew: its four lines, scaled, first in
    // the table, the spiral behind them, and the aircraft through the gate.
    const JsonValue dump = ParseJson(folder.Read("look.json"));
    EXPECT_EQ(dump["lastFault"].text, "");
    const JsonValue& lines = dump["tables"]["levellines"];
    ASSERT_EQ(lines.items.size(), 4u + 360u);
    const double firstPost[] = {-90, -1200, 255, -90, -1200, -135, 14, 0};
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(lines[0][k].number(), firstPost[k]) << k;
    EXPECT_EQ(lines[3][6].number(), 10);
    EXPECT_GT(dump["game"]["dy"].number(), 1200);
    EXPECT_EQ(folder.Read("look.png").substr(1, 3), "PNG");
}

// The pictures the guide shows are what vyrex-check --picture draws today: the worked example's,
// made by the guide's own command in the test above's way, and section alpha's from the shipped
// data. tools/level-pictures makes both anew after a change meant.
TEST(LevelGuide, ThePicturesTheGuideShowsAreWhatVyrexCheckDraws) {
    const fs::path images = fs::path(VYREX_LEVEL_GUIDE).parent_path() / "images" / "levels";
    std::string shown;
    for (const std::string& line : GuideLines())
        if (line.starts_with("![") && line.ends_with(")"))
            shown += line.substr(line.find("](") + 2, line.size() - line.find("](") - 3) + "\n";
    EXPECT_EQ(shown, "images/levels/section-alpha.png\nimages/levels/gate.png\n");

    const Guide guide = ReadGuide();
    ScratchFolder folder;
    for (const GuideFile& file : guide.files) folder.Write(file.name, file.bytes);
    AddShippedData();
    const auto drawn = [&](const std::string& command) {
        const ProgramEnd run = RunProgramAs(
            {.arguments = {"bash", "-c", command}, .environment = {"PATH=" + ProgramFolder() + ":/usr/bin:/bin"}});
        EXPECT_EQ(run.status, 0) << command << "\n" << run.out << run.err;
    };
    const auto example = std::find_if(guide.commands.begin(), guide.commands.end(), [](const GuideCommand& c) {
        return c.command.find("--picture") != std::string::npos;
    });
    ASSERT_NE(example, guide.commands.end());
    drawn(example->command);
    EXPECT_TRUE(folder.Read("gate.png") == FileBytes(images / "gate.png")) << "run tools/level-pictures";
    drawn("vyrex-check --picture alpha.png " + std::string(VYREX_DATA));
    EXPECT_TRUE(folder.Read("alpha.png") == FileBytes(images / "section-alpha.png")) << "run tools/level-pictures";
}

#ifdef VYREX_WINDOW_PROGRAM
TEST(LevelGuide, TheLevelPlaysInAFolderOfItsOwnTheFirstStartFills) {
    const Guide guide = ReadGuide();
    ScratchFolder folder;
    fs::create_directory("gate");
    for (const GuideFile& file : guide.files) {
        if (file.name == "level.3dl") folder.Write("gate/level.3dl", file.bytes);
        if (file.name == "look.vxs") folder.Write("look.vxs", file.bytes);
    }
    // The guide's vyrex --level ~/gate, its flight played by the window program from its script.
    ProgramStart start = Window(folder.path(), {"--level", (folder.path() / "gate").string(), "--play", "look.vxs"});
    // SDL's video drivers leave what the leak report of a sanitizer build cannot name.
    start.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    const ProgramEnd run = RunProgramAs(start);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const fs::directory_entry& entry : fs::directory_iterator(VYREX_DATA)) {
        if (entry.path().filename() == "level.3dl") continue;
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(folder.Read("gate/" + name), FileBytes(entry.path())) << name;
    }
    // vyrex --play plays in a copy of the play folder and gathers what it wrote into played/NAME/.
    const JsonValue dump = ParseJson(folder.Read("gate/played/look/look.json"));
    EXPECT_EQ(dump["tables"]["levellines"].items.size(), 4u + 360u);
    EXPECT_EQ(dump["tables"]["levellines"][2][6].number(), 12);
}
#endif

}  // namespace vyrex
