// The window program's --play and --timedemo as a player runs them, on an offscreen display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/runner/recording_header.h"
#include "app/window/level_hashes.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Runs the built window and headless programs through the shell, in a scratch folder that holds
// the three level files, and judges them by exit status, printed text and the files they leave.
// RunProgram sends both output streams to files in the current folder and reads them back, so a
// later run overwrites an earlier one's text. Contents turns a folder into a map of names and
// bytes, and two such maps show whether a play changed anything. Scripts and results go by bare
// relative names, so everything here depends on the scratch folder being the current one.
struct ProgramRun {
    // -1 stands for a command that did not end by a normal exit; exit codes run from 0 to 255, so
    // no real one equals it.
    int status = -1;
    std::string out, err;
};

std::string ReadWhole(const std::string& path) {
    // Binary, so that line ends compare as they were written. A file that cannot be opened reads
    // as "", the same as an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    // Only the program's path is quoted. The arguments reach the shell as they are, so a test can
    // quote a name itself or feed a script with "- < quiet.vxs".
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + program + "' " + arguments + " > run.out 2> run.err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWhole("run.out"), ReadWhole("run.err")};
}

// Every file, link and FIFO under folder and what it holds, but the test's own run.out and run.err.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    // The iterator does not follow links to folders unless told to, so a link to /etc is one entry
    // and its target is not walked.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Names are relative to the folder asked for, so the contents of two different folders can
        // compare equal.
        const std::string name = entry.path().lexically_relative(folder).string();
        // The first snapshot may be taken before any run has made these two, and they would then
        // show up as a change.
        if (name == "run.out" || name == "run.err") continue;
        // symlink_status tells of the link itself, where status would tell of its target.
        switch (entry.symlink_status().type()) {
            case fs::file_type::regular: contents[name] = ReadWhole(entry.path()); break;
            case fs::file_type::symlink: contents[name] = "link to " + fs::read_symlink(entry.path()).string(); break;
            case fs::file_type::directory: contents[name] = "folder"; break;
            // A FIFO ends here unopened: reading one that has no writer would block the test.
            default: contents[name] = "something else"; break;
        }
    }
    return contents;
}

class PlayProgram : public ::testing::Test {
protected:
    PlayProgram() {
        // The folder member is built before this body runs, so the bare names land in the scratch
        // folder.
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
    }
    ScratchFolder folder;
};

}  // namespace

TEST_F(PlayProgram, PlaysAScriptAsTheHeadlessRunnerDoes) {
    folder.Write("flight.vxs",
                 "tick 0.01\nframes 5\ndown 1E\nframes 10\nup 1E\nframes 5\nshot page.png\ndump state.json\n");
    ASSERT_EQ(RunProgram(VYREX_HEADLESS, "flight.vxs").status, 0);
    // The headless results are kept in memory and their files removed, so the window's run starts
    // without them.
    const std::string page = folder.Read("page.png"), state = folder.Read("state.json");
    fs::remove("page.png");
    fs::remove("state.json");
    const ProgramRun played = RunProgram(VYREX_WINDOW, "--play flight.vxs");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(folder.Read("played/flight/page.png"), page);
    EXPECT_EQ(folder.Read("played/flight/state.json"), state);
}

// A shared recording that writes over the player's files under their own names, as the headless
// runner would: a saved script, a shipped one, the level, a screenshot and a capture.
TEST_F(PlayProgram, AHostileRecordingChangesNoFileOfThePlayFolderAndWhatItWroteIsGathered) {
    folder.Write("mytrip.txt", "the player's own script\r\n");
    folder.Write("flypast.txt", "the player's edited fly-past\r\n");
    folder.Write("vyrex0.BMP", "the player's first screenshot");
    fs::create_directories("screenshots");
    folder.Write("screenshots/vyrex-20240101-000000.gif", "the player's capture");
    fs::create_directories("sub");
    folder.Write("sub/notes.txt", "kept in a folder");
    // One link stays within the play folder and one leads out of it. The script saves through
    // inner/n, and the file is expected under the real folder, as sub/n.txt.
    fs::create_symlink("sub", "inner");
    fs::create_symlink("/etc", "outside");
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);  // a copy that opened it would wait for ever
    folder.Write("hostile.vxs",
                 "tick 0.01\nframes 2\ndown 44\nframes 1\nup 44\ndown 29\nframes 1\nup 29\nframes 12\n"
                 "type save mytrip\nkey enter\nframes 20\ntype save inner/n\nkey enter\nframes 20\n"
                 "dump flypast.txt\nshot level.3dl\nshot screenshots/vyrex-20240101-000000.gif\n");
    // Taken once the whole folder is laid out, the script included, and before the program first
    // runs.
    const std::map<std::string, std::string> before = Contents(".");

    const ProgramRun run = RunProgram(VYREX_WINDOW, "--play hostile.vxs");
    EXPECT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> after = Contents(".");
    std::map<std::string, std::string> gathered;
    // Splits the second snapshot in two: entries whose name begins with "played" leave the map,
    // and the rest must equal the first snapshot. erase gives the next entry, so only the kept
    // ones step the iterator.
    for (auto it = after.begin(); it != after.end();) {
        if (it->first.rfind("played", 0) != 0) {
            ++it;
            continue;
        }
        // The prefix is 15 characters long, so "played/hostile/level.3dl" is gathered as
        // "level.3dl". The entries for played and played/hostile themselves are dropped.
        if (it->first.rfind("played/hostile/", 0) == 0) gathered[it->first.substr(15)] = it->second;
        it = after.erase(it);
    }
    EXPECT_EQ(after, before) << "every file of the play folder byte for byte";
    EXPECT_EQ(run.err, "vyrex: what the recording wrote is in " + (fs::current_path() / "played/hostile").string() +
                           ": flypast.txt, level.3dl, mytrip.txt, screenshots/vyrex-20240101-000000.gif, "
                           "sub/n.txt, vyrex0.BMP\n");
    // Counted before the lookups below, because operator[] adds an empty entry for a name that is
    // not there. The two folders are screenshots and sub.
    ASSERT_EQ(gathered.size(), 8u) << "six files and two folders";
    EXPECT_EQ(gathered["flypast.txt"].substr(0, 9), "{\"frame\":");
    // A BMP file begins with "BM": the shot went out as a picture though its name ends in .3dl.
    EXPECT_EQ(gathered["level.3dl"].substr(0, 2), "BM");
    EXPECT_EQ(gathered["vyrex0.BMP"].size(), 484282u);
    EXPECT_NE(gathered["mytrip.txt"], before.at("mytrip.txt"));

    // Played again, it never replaces what the first play gathered.
    const ProgramRun again = RunProgram(VYREX_WINDOW, "--play hostile.vxs");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find("played/hostile-2: "), std::string::npos) << again.err;
    EXPECT_EQ(Contents("played/hostile-2"), Contents("played/hostile"));
}

TEST_F(PlayProgram, ARecordingThatWritesNothingLeavesNoTraceAndItsFolderIsNamedSafely) {
    fs::create_directories("shared");
    // The hex escape ends at the bracket, which is no hex digit. The folder expected below has a
    // single underscore where the two dots and the escape character stood, and lies directly under
    // played, without shared.
    folder.Write("shared/..\x1b[2Jtrip.vxs", "frames 3\nshot page.bmp\n");
    folder.Write("quiet.vxs", "frames 3\n");
    const ProgramRun quiet = RunProgram(VYREX_WINDOW, "--play quiet.vxs");
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    // Has to be checked before the next play, which does write a page and so makes the folder.
    EXPECT_FALSE(fs::exists("played"));
    EXPECT_FALSE(fs::exists("console.bmp")) << "the start-up's empty picture file is the copy's alone";

    const ProgramRun odd = RunProgram(VYREX_WINDOW, "--play 'shared/..\x1b[2Jtrip.vxs'");
    EXPECT_EQ(odd.status, 0) << odd.err;
    EXPECT_TRUE(fs::exists("played/_[2Jtrip/page.bmp"));
    const ProgramRun piped = RunProgram(VYREX_WINDOW, "--play - < quiet.vxs");
    EXPECT_EQ(piped.status, 0) << piped.err;
}

// The header read before the play leaves the script whole: its line numbers, from a file or a pipe.
TEST_F(PlayProgram, ARecordingOfAnotherLevelIsToldBeforeItPlays) {
    const std::string header = "# a session of vyrex, for vyrex-headless\n" +
                               RecordingHeader("vyrex", HashLevelFiles(), 70, 0) + "tick 0\nframes 3\n";
    folder.Write("flight.vxs", header);
    folder.Write("bad.vxs", header + "bogus\n");
    const std::string warning = "vyrex: flight.vxs was recorded on another level: it may not replay the same\n";
    const ProgramRun same = RunProgram(VYREX_WINDOW, "--play flight.vxs");
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.err, "");
    // A pipe cannot be rewound, so reading the header must neither lose a line of the script nor
    // upset the count.
    for (const std::string arguments : {"--play bad.vxs", "--play - < bad.vxs"}) {
        const ProgramRun bad = RunProgram(VYREX_WINDOW, arguments);
        EXPECT_EQ(bad.status, 2) << arguments;
        EXPECT_NE(bad.err.find("line 11: unknown command"), std::string::npos) << arguments << ": " << bad.err;
    }
    for (const char* file : kLevelFiles) {
        const std::string kept = folder.Read(file);
        // One more newline is enough to change the file's hash. The old bytes go back at the end
        // of the round, so each round differs from the recording in one file only.
        folder.Write(file, kept + "\n");
        const ProgramRun other = RunProgram(VYREX_WINDOW, "--play flight.vxs");
        EXPECT_EQ(other.status, 0) << file << ": " << other.err;
        EXPECT_EQ(other.err, warning) << file;
        const ProgramRun piped = RunProgram(VYREX_WINDOW, "--play - < flight.vxs");
        EXPECT_EQ(piped.err, "vyrex: - was recorded on another level: it may not replay the same\n") << file;
        folder.Write(file, kept);
    }
}

TEST_F(PlayProgram, TheTimedemoPrintsItsLineLast) {
    folder.Write("flight.vxs", "frames 30\ndown 01\nframes 2\n");
    const ProgramRun run = RunProgram(VYREX_WINDOW, "--play flight.vxs --timedemo");
    EXPECT_EQ(run.status, 0) << run.err;
    // regex_match must fit the whole output, so nothing else may be printed there. The script asks
    // for 30 + 2 frames and 31 are counted: the play is expected to end one frame after down 01.
    EXPECT_TRUE(std::regex_match(run.out, std::regex(R"(31 frames, [0-9]+\.[0-9]+ s, [0-9]+\.[0-9]+ fps\n)")))
        << run.out;
}

TEST_F(PlayProgram, RefusesWhatItCannotPlayWithTheHeadlessRunnersStatus) {
    folder.Write("bad.vxs", "frames 1\nbogus\n");
    fs::create_directory("a-folder");
    // Each case pairs the arguments with a part of the message expected. The bad script is refused
    // with --record too, and the check after the loop wants no recording left by it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--play bad.vxs", "line 2: unknown command"},
        {"--play no-such.vxs", "cannot open the script"},
        {"--play a-folder", "cannot open the script"},
        {"--play", "needs a FILE"},
        {"--timedemo", "--timedemo goes with --play"},
        {"--record r.vxs --play bad.vxs", "line 2: unknown command"},
        {"--record r.vxs --play bad.vxs --timedemo", "exclude each other"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProgramRun run = RunProgram(VYREX_WINDOW, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists("r.vxs"));
}

}  // namespace vyrex
