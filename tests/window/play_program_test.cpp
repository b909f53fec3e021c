// The window program's --play and --timedemo as a player runs them, on an offscreen display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + program + "' " + arguments + " > run.out 2> run.err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWhole("run.out"), ReadWhole("run.err")};
}

class PlayProgram : public ::testing::Test {
protected:
    PlayProgram() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
    }
    ScratchFolder folder;
};

}  // namespace

TEST_F(PlayProgram, PlaysAScriptAsTheHeadlessRunnerDoes) {
    folder.Write("flight.vxs", "tick 0.01\nframes 5\ndown 1E\nframes 10\nup 1E\nframes 5\nshot page.png\ndump state.json\n");
    ASSERT_EQ(RunProgram(VYREX_HEADLESS, "flight.vxs").status, 0);
    const std::string page = folder.Read("page.png"), state = folder.Read("state.json");
    fs::remove("page.png");
    fs::remove("state.json");
    const ProgramRun played = RunProgram(VYREX_WINDOW, "--play flight.vxs");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(folder.Read("page.png"), page);
    EXPECT_EQ(folder.Read("state.json"), state);
}

TEST_F(PlayProgram, TheTimedemoPrintsItsLineLast) {
    folder.Write("flight.vxs", "frames 30\ndown 01\nframes 2\n");
    const ProgramRun run = RunProgram(VYREX_WINDOW, "--play flight.vxs --timedemo");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_match(run.out, std::regex(R"(31 frames, [0-9]+\.[0-9]+ s, [0-9]+\.[0-9]+ fps\n)"))) << run.out;
}

TEST_F(PlayProgram, RefusesWhatItCannotPlayWithTheHeadlessRunnersStatus) {
    folder.Write("bad.vxs", "frames 1\nbogus\n");
    fs::create_directory("a-folder");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--play bad.vxs", "line 2: unknown command"},
        {"--play no-such.vxs", "cannot open the script"},
        {"--play a-folder", "cannot open the script"},
        {"--play", "needs a FILE"},
        {"--timedemo", "--timedemo goes with --play"},
        {"--record r.vxs --play bad.vxs", "exclude each other"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProgramRun run = RunProgram(VYREX_WINDOW, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists("r.vxs"));
}

}  // namespace vyrex
