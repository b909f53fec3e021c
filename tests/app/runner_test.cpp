// The headless runner: exit statuses, malformed lines, the dump, pictures, the clock and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/runner/pictures.h"
#include "app/runner/runner.h"
#include "display/video_state.h"
#include "json_reader.h"
#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "platform/welcome_screen.h"
#include "runner_support.h"
#include "shell/startup.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Plays short scripts in a fresh folder and judges the exit status, the error text and the files
// the script left there. WorldFolder sets the scene: its folder member is built before the
// constructor's body runs, so the scratch folder already stands when the start-up files are
// copied. Names are relative, so the script, Exists and Dump mean the same place. Scripts run in
// this process through RunScript, or through the real program where arguments and process statuses
// matter. The picture test fills a VideoState by hand instead, and the last test brings a host of
// its own.
struct WorldFolder {
    WorldFolder() { CopyStartupWorld(); }
    JsonValue Dump(const std::string& name) const { return ParseJson(folder.Read(name)); }
    ScratchFolder folder;
};

bool Exists(const std::string& name) { return std::filesystem::exists(name); }

}  // namespace

TEST(Runner, RefusesAMalformedLineWithItsNumberAndRunsNothingPastIt) {
    // After one frame the clock reads 1/60, about 0.0167, so 0.001 would turn it back. Scan codes
    // are hexadecimal, and 80 is the first value with the bit that marks a key's release.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bogus", "unknown command"},
        {"frames", "missing argument"},
        {"dump a b", "surplus argument"},
        {"frames 2.5", "whole number"},
        {"down 80", "scan code"},
        {"key return", "unknown key name"},
        {"clock 0.001", "clock below the current reading"},
        {"welcome w.bmp", "welcome after the first frames"},
    };
    for (const auto& [line, reason] : cases) {
        WorldFolder world;
        // The comment and the blank line count too, which makes the line under test the fourth.
        // The dump behind it would leave after.json if the run went on.
        const ScriptRun run = RunScript("# the game runs first\n\nframes 1\n" + line + "\ndump after.json\n");
        EXPECT_EQ(run.status, 2) << line;
        // rfind from position 0 can match at the very start alone, so this asks whether the text
        // begins with the prefix.
        EXPECT_EQ(run.err.rfind("line 4: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_FALSE(Exists("after.json")) << line;
        EXPECT_FALSE(Exists("w.bmp")) << line;
    }
}

TEST(Runner, DumpsEveryRecordByItsFieldNames) {
    WorldFolder world;
    ASSERT_EQ(RunScript("frames 2\ndump d.json\n").status, 0);
    const JsonValue d = world.Dump("d.json");
    EXPECT_EQ(d["frame"].number(), 2);
    // The default tick is a sixtieth of a second. Doubling is exact in binary, so the sum of two
    // ticks can be compared without a tolerance.
    EXPECT_EQ(d["clock"].number(), 2 * (1.0 / 60.0));
    EXPECT_FALSE(d["ended"].boolean);
    for (const std::string& name : kDumpedGameFields)
        EXPECT_NO_THROW(d["game"][name]) << name;
    EXPECT_EQ(d["game"]["per"].number(), 256);
    EXPECT_EQ(d["game"]["levelfile"].text, "level.3dl");
    EXPECT_EQ(d["tables"]["sintable"].items.size(), 361u);
    EXPECT_EQ(d["tables"]["costable"][0].number(), 1);
    const JsonValue& firstLine = d["tables"]["levellines"][0];
    std::vector<double> record;
    for (const JsonValue& v : firstLine.items) record.push_back(v.number());
    EXPECT_EQ(record, (std::vector<double>{3, 9, 6, 12, 18, 15, 7, 8}));
    EXPECT_EQ(d["tables"]["levellines"].items.size(), 361u) << "one file line and the spiral";
    EXPECT_EQ(d["tables"]["shiplines"].items.size(), 2u);
    EXPECT_EQ(d["tables"]["gridlines"].items.size(), 200u);
    EXPECT_NO_THROW(d["render"]["passcount"]);
    EXPECT_NO_THROW(d["render"]["sortcount"]);
    EXPECT_EQ(d["console"]["lines"].items.size(), 701u);
    EXPECT_EQ(d["console"]["words"].items.size(), 12u);
    EXPECT_EQ(d["console"]["current"].number(), 6);
    for (const char* name : {"open", "opening", "height", "viewStart", "savedLine", "resultValue", "stringOperand"})
        EXPECT_NO_THROW(d["console"][name]) << name;
    EXPECT_EQ(d["console"]["status"].kind, JsonValue::Kind::String);
    EXPECT_EQ(d["script"]["returnLines"].items.size(), 11u);
    EXPECT_EQ(d["script"]["returnDoLines"].items.size(), 11u);
    // Exact member counts pin the shape of these objects: a variable added or dropped fails here
    // until the count follows it.
    EXPECT_EQ(d["script"].members.size(), 17u);
    EXPECT_EQ(d["eval"].members.size(), 8u);
    EXPECT_EQ(d["keyboard"]["installed"].number(), 1);
    EXPECT_TRUE(d["keyboard"]["down"].items.empty());
    EXPECT_EQ(d["video"].members.size(), 5u);
    EXPECT_EQ(d["palette"].items.size(), 256u);
    EXPECT_EQ(d["palette"][1][2].number(), 36);
    EXPECT_EQ(d["palette"][28][0].number(), 63);
}

TEST(Runner, EscapeEndsTheGameAndOnlyDumpAndShotStillWrite) {
    WorldFolder world;
    // Key 01 is Escape, and the frame after it is the one that ends the game. The lines from
    // "frames 5" to "type x" are still accepted but change nothing.
    const ScriptRun run = RunScript(
        "frames 1\ndown 2C\ndown 01\nframes 1\nframes 5\ntick 1\nclock 9\ndown 1E\nmouse 5 5 1\ntype x\n"
        "dump d.json\nshot s.bmp\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue d = world.Dump("d.json");
    EXPECT_TRUE(d["ended"].boolean);
    // One frame before the keys and one that sees Escape; the five asked for later are not
    // counted, nor do they move the clock.
    EXPECT_EQ(d["frame"].number(), 2);
    EXPECT_EQ(d["clock"].number(), 2 * (1.0 / 60.0));
    EXPECT_EQ(d["keyboard"]["installed"].number(), 0);
    std::vector<double> down;
    for (const JsonValue& v : d["keyboard"]["down"].items) down.push_back(v.number());
    // 2C went down first yet stands second, because the list is sorted by code. 1E is missing
    // since it was pressed after the end.
    EXPECT_EQ(down, (std::vector<double>{0x01, 0x2C})) << "held keys, ascending";
    EXPECT_EQ(d["video"]["mouseButtons"].number(), 0);
    EXPECT_TRUE(Exists("s.bmp"));
}

TEST(Runner, AMouseLineReachesTheRecordAsTheDriverGivesIt) {
    const struct {
        const char* line;
        // The position is held to 0 to 800 and 0 to 600, both edges included. Of the buttons the
        // low three bits remain: 15 becomes 7, -1 with its bits all set also becomes 7, and 5
        // stays 5.
        double x, y, buttons;
    } cases[] = {{"mouse 900 700 15", 800, 600, 7}, {"mouse -5 -7 -1", 0, 0, 7}, {"mouse 800 0 5", 800, 0, 5}};
    for (const auto& c : cases) {
        WorldFolder world;
        ASSERT_EQ(RunScript(std::string("frames 1\n") + c.line + "\ndump d.json\n").status, 0) << c.line;
        const JsonValue video = world.Dump("d.json")["video"];
        EXPECT_EQ(video["mouseX"].number(), c.x) << c.line;
        EXPECT_EQ(video["mouseY"].number(), c.y) << c.line;
        EXPECT_EQ(video["mouseButtons"].number(), c.buttons) << c.line;
    }
}

TEST(Runner, TheClockStartsAtZeroAndAdvancesByTheTickAfterEveryFrame) {
    WorldFolder world;
    // Traced through: three ticks of 0.5 give 1.5; 10 and one tick give 10.5; four frames at tick
    // 0 leave it there, and setting the clock to its present reading is allowed; sixty ticks of
    // 0.25 add 15 for 25.5. These ticks are binary fractions, so the sums are exact.
    ASSERT_EQ(RunScript("dump a.json\ntick 0.5\nframes 3\ndump b.json\nclock 10\nframes 1\ndump c.json\n"
                        "tick 0\nframes 4\nclock 10.5\ndump d.json\ntick 0.25\nframes 60\ndump e.json\n")
                  .status,
              0);
    EXPECT_EQ(world.Dump("a.json")["clock"].number(), 0);
    EXPECT_EQ(world.Dump("b.json")["clock"].number(), 1.5);
    EXPECT_EQ(world.Dump("c.json")["clock"].number(), 10.5);
    EXPECT_EQ(world.Dump("d.json")["clock"].number(), 10.5);
    EXPECT_EQ(world.Dump("e.json")["clock"].number(), 25.5);
    // 3 + 1 + 4 + 60 frames; those run at tick 0 count as well.
    EXPECT_EQ(world.Dump("e.json")["frame"].number(), 68);
}

TEST(Runner, TypedKeysReachTheBufferOnlyWhileTheKeyHandlerIsOut) {
    WorldFolder world;
    // The start-up wait takes the "a"; the handler is in from then on, so "z" is lost.
    ASSERT_EQ(RunScript("type ab\nkey f1\nframes 1\ndump a.json\nframes 1\ndump b.json\n"
                        "type z\nframes 1\ndump c.json\n")
                  .status,
              0);
    // One buffer entry is taken in a frame: the first gets the "b" left over from the wait, the
    // second gets F1.
    EXPECT_EQ(world.Dump("a.json")["game"]["keytext"].text, "b");
    // F1 is an extended key, a zero byte and then its code. The length must be given, or the
    // string would end at the zero.
    EXPECT_EQ(world.Dump("b.json")["game"]["keytext"].text, std::string("\0;", 2));
    EXPECT_EQ(world.Dump("c.json")["game"]["keytext"].text, "");
}

TEST(Runner, WritesTheWelcomeScreenWhenTheGameWaitsForItsKey) {
    WorldFolder world;
    // "frames 0" runs no frame but still takes the game through start-up, where the key wait and
    // so the picture come.
    ASSERT_EQ(RunScript("welcome w.bmp\nframes 0\n").status, 0);
    EXPECT_EQ(world.folder.Read("w.bmp"), WelcomeScreenBmp(DrawWelcomeScreen(WelcomeText())));
    const std::string bmp = world.folder.Read("w.bmp");
    // 1078 is the 14-byte file header, the 40-byte picture header and 256 colours of 4 bytes; one
    // byte for each pixel follows.
    ASSERT_EQ(bmp.size(), 1078u + 640u * 480u);
    // Width and height lie at byte 18, low byte first: 0x0280 is 640 and 0x01E0 is 480.
    EXPECT_EQ(bmp.substr(18, 8), std::string("\x80\x02\0\0\xe0\x01\0\0", 8));
    // Asked for after the wait: the screen the game showed then is written at once.
    ASSERT_EQ(RunScript("dump a.json\nwelcome late.bmp\n").status, 0);
    EXPECT_EQ(world.folder.Read("late.bmp"), bmp);
}

TEST(Runner, AFailedStartUpGivesTheGamesMessageAndStatusOne) {
    // A bare folder, without the start-up files, is what makes the start fail.
    ScratchFolder empty;
    const ScriptRun run = RunProgram("-", "welcome w.bmp\nframes 1\ndump a.json\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("File not found", 0), 0u) << run.err;
    EXPECT_TRUE(Exists("w.bmp")) << "the key wait came before the failure";
    EXPECT_FALSE(Exists("a.json"));
}

TEST(Runner, AnOutputFileThatCannotBeWrittenStopsTheRunWithItsLineAndStatusOne) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 1\ndump no/d.json\n", "line 2: Cannot write no/d.json"},
        {"frames 1\nshot no/s.bmp\n", "line 2: Cannot write no/s.bmp"},
        {"welcome no/w.bmp\nframes 1\n", "line 1: Cannot write no/w.bmp"},
        {"dump d.json\nwelcome no/late.bmp\n", "line 2: Cannot write no/late.bmp"},
    };
    for (const auto& [script, message] : cases) {
        WorldFolder world;
        const ScriptRun run = RunScript(script + "dump after.json\n");
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
        EXPECT_FALSE(Exists("after.json")) << script;
    }
}

TEST(Runner, TheProgramTakesAFileOrStandardInputAndRefusesOtherArguments) {
    WorldFolder world;
    world.folder.Write("s.txt", "frames 3\n");
    EXPECT_EQ(RunProgram("s.txt").status, 0);
    // Three frames, then the one in which Escape ends the game: the timing line says 4, though the
    // script asks for 5.
    const ScriptRun timed = RunProgram("--timedemo -", "frames 3\ndown 01\nframes 2\n");
    EXPECT_EQ(timed.status, 0);
    EXPECT_TRUE(std::regex_match(timed.out, std::regex(R"(4 frames, [0-9]+\.[0-9]+ s, [0-9]+\.[0-9]+ fps\n)")))
        << timed.out;
    EXPECT_EQ(RunProgram("s.txt").out, "") << "no timing line without --timedemo";
    EXPECT_EQ(RunProgram("").status, 2);
    EXPECT_EQ(RunProgram("a.txt b.txt").status, 2);
    EXPECT_EQ(RunProgram("no-such-script.txt").status, 2);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(RunProgram("folder").status, 2) << "a folder is no script";
    EXPECT_EQ(RunProgram("-", "frames 1\r\ndump a.json\r\n").status, 0) << "line ends of either kind";
    // A carriage return left on the line would have become part of the file name, and this name
    // would not be found.
    EXPECT_TRUE(Exists("a.json"));
}

TEST(Pictures, TheShotIsTheVisiblePageBottomRowFirstWithTheColourTable) {
    VideoState video;
    video.modeInfo.BytesPerScanLine = 1024;
    video.memory.assign(size_t{1024} * 1200, 0);
    video.visibleFirstLine = 600;
    video.memory[size_t{600} * 1024] = 5;  // (0, 0) of page 1
    video.memory[size_t{1199} * 1024 + 799] = 6;  // (799, 599) of page 1
    video.memory[size_t{600} * 1024 + 800] = 7;  // past the visible width
    video.colourTable[5] = {63, 32, 1};
    const std::string bmp = VisiblePageBmp(video);
    ASSERT_EQ(bmp.size(), 1078u + 800u * 600u);
    EXPECT_EQ(bmp.substr(18, 8), std::string("\x20\x03\0\0\x58\x02\0\0", 8));
    // The colour table holds blue, green, red and a zero, while the palette holds red, green, blue
    // in six bits. Each component is multiplied by 4: 1, 32 and 63 become 04, 80 and FC.
    EXPECT_EQ(bmp.substr(54 + 4 * 5, 4), std::string("\x04\x80\xfc\0", 4));
    // Rows are stored from the bottom up, so the top left pixel opens the last stored row and the
    // bottom right pixel closes the first.
    EXPECT_EQ(bmp[1078 + 599 * 800], 5);
    EXPECT_EQ(bmp[1078 + 799], 6);
    // Two pixels differ from zero, so the 7 beyond the visible width didn't get in. A row of 800
    // bytes is a multiple of 4 and needs no padding.
    EXPECT_EQ(std::count(bmp.begin() + 1078, bmp.end(), 0), 800 * 600 - 2);
}

namespace {

// A host that reads the script's clock through its machine, as the window of vyrex --play does
// once the script is over.
struct ClockReadingHost : MemoryHost {
    double Seconds() const { return machine().Seconds(); }
};

}  // namespace

// The machine is the run's: what follows the script is run while it still stands.
TEST(Runner, WhatFollowsTheScriptReadsTheClockTheScriptEndedAtHoweverItEnded) {
    ScratchFolder folder;
    CopyStartupWorld();
    // Both scripts reach 2.5 + 3 * 0.5 = 4.0. The second then stops on a malformed line, which
    // must not keep the callback from running.
    const std::pair<const char*, int> endings[] = {{"clock 2.5\ntick 0.5\nframes 3\n", 0},
                                                   {"clock 2.5\ntick 0.5\nframes 3\nbogus\n", 2}};
    for (const auto& [script, status] : endings) {
        ClockReadingHost host;
        std::istringstream in(script);
        std::ostringstream out, err;
        // The clock never reads below zero here, so -1 left standing would show that the callback
        // was not called.
        double after = -1;
        EXPECT_EQ(RunScriptOn(in, host, {}, out, err, [&] { after = host.Seconds(); }), status) << script;
        EXPECT_EQ(after, 4.0) << script;
    }
}

}  // namespace vyrex
