// --faults and the dump's lastFault: why a frame was abandoned, told to the script's author.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/fault_report.h"
#include "json_reader.h"
#include "runner_support.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Opens the console and types each line with Enter, giving every key its frame.
std::string ConsoleLines(const std::vector<std::string>& lines) {
    // Opening the console takes 1 + 1 + 10 = 12 frames, a sum the tests below rely on. No dump is
    // added, so each test can choose when to write one, and an empty list just opens the console.
    std::string script = "frames 1\ndown 29\nframes 1\nup 29\nframes 10\n";
    for (const std::string& line : lines)
        script += "type " + line + "\nkey enter\nframes " + std::to_string(line.size() + 4) + "\n";
    return script;
}

// The name of the dump written after the i-th frame of a run.
std::string DumpName(int i) {
    std::string name = "d";
    name += std::to_string(i);
    return name += ".json";
}

// The report's lines without their frame numbers, and the frame numbers alone.
std::string WithoutFrames(const std::string& report) {
    // With multiline the anchor matches at the start of each line, so every fault loses its
    // number: "fault: frame 31: Division by zero" becomes "fault: Division by zero". Tests can
    // then compare reasons without fixing the exact frame.
    return std::regex_replace(report, std::regex("^fault: frame [0-9]+: ", std::regex::multiline), "fault: ");
}
std::vector<int64_t> FramesOf(const std::string& report) {
    std::vector<int64_t> frames;
    // The iterator keeps a pointer to the expression, so it must be a named object that outlives
    // the loop.
    const std::regex line("^fault: frame ([0-9]+): ", std::regex::multiline);
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line); it != std::sregex_iterator(); ++it)
        frames.push_back(std::stoll((*it)[1]));
    return frames;
}

// A folder in which the console lines below fail in known ways: p is a file, so p/mine cannot be
// reached; dir.txt is a folder, so "save dir" cannot write it; empty.dat opens but has nothing to
// read.
struct FaultFolder {
    FaultFolder() {
        CopyStartupWorld();
        folder.Write("p", "a file, not a folder");
        folder.Write("empty.dat", "");
        std::filesystem::create_directory("dir.txt");
    }
    // As a member it is constructed before the constructor's body runs, so the scratch folder
    // exists by the time the files and dir.txt are made in it.
    ScratchFolder folder;
};

}  // namespace

TEST(FaultReport, EachFaultIsOneLineSayingWhatFailedAndWhy) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"var1! = 10 / 0", "Division by zero"},
        {"var2! = sin(30", "Function argument without its closing parenthesis: sin(30"},
        {"open nosuch.dat input", "Cannot open nosuch.dat for input: No such file or directory"},
        {"input dx!", "Bad file number: input with no file open"},
        {"save p/mine", "Cannot write p/mine.txt: Not a directory"},
        {"save dir", "Cannot write dir.txt: Is a directory"},
        {"load p/mine", "Cannot open p/mine.txt: Not a directory"},
    };
    for (const auto& [line, reason] : cases) {
        // Each case gets a new folder, so d.json cannot be one left by the case before.
        FaultFolder world;
        const ScriptRun run = RunScript(ConsoleLines({line}) + "dump d.json\n", false, true);
        ASSERT_EQ(run.status, 0) << run.err;
        const JsonValue dump = ParseJson(world.folder.Read("d.json"));
        EXPECT_EQ(dump["lastFault"].text, reason) << line;
        // The frame the report names is the one the dump names, a frame the script ran.
        const int64_t frame = static_cast<int64_t>(dump["lastFaultFrame"].number());
        // The first 12 frames only open the console, so the typed line can fault only after them.
        // "var1! = 10 / 0" has 14 characters and gets 18 frames, so 30 have run by the time of the
        // dump.
        EXPECT_GT(frame, 12) << line;
        EXPECT_LE(frame, static_cast<int64_t>(dump["frame"].number())) << line;
        // The whole of err is compared, so a second report of the same fault would fail as well.
        EXPECT_EQ(run.err, "fault: frame " + std::to_string(frame) + ": " + reason + "\n") << line;
    }
}

TEST(FaultReport, InputPastTheEndNamesTheFileAndEveryFaultHasItsLine) {
    FaultFolder world;
    // The open and "dx! 5" succeed and the other two lines fault. The second fault shows that
    // reporting goes on after the first one and after a line that ran well.
    const ScriptRun run =
        RunScript(ConsoleLines({"open empty.dat input", "input dx!", "dx! 5", "var1! = 1 / 0"}), false, true);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WithoutFrames(run.err), "fault: Input past end of file: empty.dat\nfault: Division by zero\n");
    const std::vector<int64_t> frames = FramesOf(run.err);
    // This must stop the test on a wrong count, as both elements are read next.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LT(frames[0], frames[1]) << "each fault names the frame it abandoned";
}

TEST(FaultReport, WithoutTheOptionNothingIsPrintedAndOnlyTheDumpTellsTheLastFault) {
    const std::string script = ConsoleLines({"var1! = 10 / 0", "dx! 5"}) + "dump d.json\nshot s.bmp\n";
    FaultFolder quiet;
    const ScriptRun plain = RunScript(script);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");
    const JsonValue dump = ParseJson(quiet.folder.Read("d.json"));
    EXPECT_EQ(dump["lastFault"].text, "Division by zero") << "kept through later lines that ran well";
    const std::string shot = quiet.folder.Read("s.bmp");
    FaultFolder told;
    ASSERT_EQ(RunScript(script, false, true).status, 0);
    // The same script with reporting on must give the same dump byte for byte: the option adds
    // lines to err and changes nothing in the game's state.
    EXPECT_EQ(told.folder.Read("d.json"), quiet.folder.Read("d.json"));
    EXPECT_EQ(told.folder.Read("s.bmp"), shot) << "the screen shows nothing of a fault";
}

TEST(FaultReport, ADumpBeforeAnyFaultHoldsAnEmptyReason) {
    FaultFolder world;
    ASSERT_EQ(RunScript("frames 2\ndump d.json\n").status, 0);
    const JsonValue dump = ParseJson(world.folder.Read("d.json"));
    // The kind is checked as well as the text, so the reason is an empty JSON string and not a
    // null.
    EXPECT_EQ(dump["lastFault"].kind, JsonValue::Kind::String);
    EXPECT_EQ(dump["lastFault"].text, "");
    // With no fault yet the frame is -1, a number no frame has.
    EXPECT_EQ(dump["lastFaultFrame"].number(), -1);
}

TEST(FaultReport, TheFaultsFrameIsTheFrameBegunWhenItHappened) {
    // The division runs in one frame: a dump before it has no fault, a dump just after names it.
    FaultFolder world;
    // Only the console is opened here. The line is typed by hand below, without the frames
    // ConsoleLines would add, so that a dump can follow every single frame in which it is typed
    // and run.
    std::string script = ConsoleLines({});
    script += "type var1! = 10 / 0\nkey enter\n";
    // The 14 characters and Enter need 15 frames, so 40 leave enough dumps on both sides of the
    // fault.
    for (int i = 0; i < 40; ++i) script.append("frames 1\ndump ").append(DumpName(i)).append("\n");
    const ScriptRun run = RunScript(script, false, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<int64_t> frames = FramesOf(run.err);
    ASSERT_EQ(frames.size(), 1u) << run.err;
    int64_t before = -1;
    for (int i = 0; i < 40; ++i) {
        const JsonValue dump = ParseJson(world.folder.Read(DumpName(i)));
        const int64_t frame = static_cast<int64_t>(dump["frame"].number());
        const int64_t faultFrame = static_cast<int64_t>(dump["lastFaultFrame"].number());
        // If the fault came in frame 27, the dumps up to frame 26 must say -1 and those from 27 on
        // must say 27, the dump of the faulting frame included.
        EXPECT_EQ(faultFrame, frame < frames[0] ? -1 : frames[0]) << "after frame " << frame;
        if (frame < frames[0]) before = frame;
    }
    // The last frame without a fault must be the one just before it, so the change was seen
    // between two neighbouring dumps.
    EXPECT_EQ(before, frames[0] - 1) << "the fault's frame lies inside the flight";
}

TEST(FaultReport, ControlCharactersOfAReasonAreEscapedSoItStaysOneLine) {
    TestGame game;
    std::ostringstream out;
    // This sets the game's faultReport to write to out, so the next line can report a fault
    // directly without running a frame.
    ReportFaults(game.g(), out);
    // The hex escape ends at the dot, which is not a hex digit, so the name holds the single
    // character 1. The report must show it as \x01, and the carriage return and newline as \r and
    // \n.
    game.g().faultReport(7, "Cannot open a\rb\n\x01.txt: No such file or directory");
    EXPECT_EQ(out.str(), "fault: frame 7: Cannot open a\\rb\\n\\x01.txt: No such file or directory\n");
}

TEST(FaultReport, TheProgramTakesTheOptionBeforeOrAfterTimedemo) {
    FaultFolder world;
    const std::string script = ConsoleLines({"var1! = 10 / 0"});
    EXPECT_EQ(WithoutFrames(RunProgram("--faults -", script).err), "fault: Division by zero\n");
    const ScriptRun both = RunProgram("--timedemo --faults -", script);
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(WithoutFrames(both.err), "fault: Division by zero\n");
    // The frame rate goes to standard output and the faults to err, so neither mixes with the
    // other when both options are given.
    EXPECT_NE(both.out.find(" fps\n"), std::string::npos);
    EXPECT_EQ(RunProgram("-", script).err, "") << "no report without the option";
}

}  // namespace vyrex
