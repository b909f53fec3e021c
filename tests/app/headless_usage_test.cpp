// vyrex-headless --help and --version: usage with every script command, and the version.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/input_script.h"
#include "runner_support.h"
#include "support/test_support.h"

namespace vyrex {

TEST(HeadlessUsage, HelpListsEveryOptionAndEveryScriptCommandOnALineOfItsOwn) {
    ScratchFolder folder;
    const ScriptRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(RunProgram("-h").out, help.out) << "-h is --help";
    for (const char* option : {"--timedemo", "--faults", "--help", "--version"})
        EXPECT_NE(help.out.find("  " + std::string(option) + " "), std::string::npos) << option;
    // Each command line of the help starts with a sample the reader accepts.
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"frames N", "frames 1"}, {"down HH", "down 01"},         {"up HH", "up 01"},
        {"type TEXT", "type x"},  {"key NAME", "key enter"},      {"clock S", "clock 1"},
        {"tick S", "tick 1"},     {"mouse X Y B", "mouse 1 2 3"}, {"dump FILE", "dump f"},
        {"shot FILE", "shot f"},  {"welcome FILE", "welcome f"},  {"gif FILE", "gif f"},
        {"gif end", "gif end"}};
    for (const auto& [usage, sample] : commands) {
        EXPECT_NE(help.out.find("\n  " + usage + " "), std::string::npos) << usage;
        EXPECT_NO_THROW(ParseScriptLine(sample)) << sample;
    }
    // Every word the reader takes has its line, so a new command cannot be left out of the help.
    for (const ScriptCommandWord& known : kScriptCommandWords)
        EXPECT_NE(help.out.find("\n  " + std::string(known.word) + " "), std::string::npos) << known.word;
    // And every command the help lists is one the reader knows.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0 || line.rfind("  --", 0) == 0 || line[2] == ' ') continue;
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        try {
            ParseScriptLine(command);
        } catch (const MalformedLine& malformed) {
            EXPECT_EQ(std::string(malformed.what()).find("unknown command"), std::string::npos) << line;
        }
    }
}

TEST(HeadlessUsage, VersionAndHelpExitAtOnceWhateverFollows) {
    ScratchFolder folder;
    const ScriptRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("vyrex-headless ") + VYREX_VERSION + "\n");
    EXPECT_EQ(RunProgram("--timedemo --help no-such-script").status, 0);
    const ScriptRun wrong = RunProgram("--faults");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--help"), std::string::npos) << wrong.err;
}

}  // namespace vyrex
