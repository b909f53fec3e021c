// The console at the extremes: values past every range, infinities and NaN in the frames, deep
// calls, a loop that never pauses, lines of 100,000 characters and a data file of 10 MB.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console_test_helpers.h"
#include "script_frame.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// A started game on the test world, in a folder of its own.
struct PlayingGame {
    PlayingGame() {
        // The world has to be in the folder before StartUp runs.
        CopyStartupWorld();
        StartUp(g());
    }
    Game& g() { return t.g(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Half a second is more than the quarter second between paced script steps, so a paced
            // script moves on in every frame.
            t.platform.SetClock(t.machine.Seconds() + 0.5);
            RunGuardedFrame(g());
        }
    }
    // Declared before the game, so it is made first and destroyed last.
    ScratchFolder folder;
    TestGame t;
};

// The lines the ship alone gives from the start view: the same game with no level and no grid.
int ShipOnlyLines() {
    PlayingGame alone;
    // An end mark on the first entry makes the level's line list empty.
    alone.g().state.levellines[0].endmark = 1;
    alone.g().state.gridon = 0;
    alone.Frames(1);
    return alone.g().linesDrawn;
}

}  // namespace

TEST(ConsoleExtremes, ValuesPastEveryRangeAreHeldAndTheFramesGoOn) {
    const int shipLines = ShipOnlyLines();
    PlayingGame p;
    // Each value meets a different limit: 1e10 is cut to the largest 16-bit integer, 1e39 to the
    // largest single (about 3.4e38), while 1e30 and -1e9 fit a single and are stored as they are.
    for (const char* line : {"sortit% 1e10", "dx! 1e39", "theta! 1e30", "constphi! -1e9"}) RunLine(p.g(), line);
    const GameState& s = p.g().state;
    EXPECT_EQ(s.sortit, 32767);
    EXPECT_EQ(s.dx, FLT_MAX);
    EXPECT_EQ(s.theta, 1e30f);
    EXPECT_EQ(s.constphi, -1e9f);

    p.Frames(3);
    EXPECT_EQ(p.g().framesBegun, 3u);
    EXPECT_EQ(p.t.platform.presentCalls, 3);
    EXPECT_EQ(s.theta, 0.0f) << "past 360 the heading goes to 0";
    EXPECT_EQ(s.dx, FLT_MAX) << "the position stays at the largest single, not infinity";
    EXPECT_EQ(p.g().linesDrawn, shipLines) << "the world is out of sight, the ship still drawn";
}

TEST(ConsoleExtremes, InfinityAndNaNDrawTheFrameOfASaneStandIn) {
    // Whole turns taken off the lowest single, as the angle tables are indexed.
    const double turnedMin = std::fmod(-double(FLT_MAX), 360.0);
    // fmod keeps the sign of its first operand, so the rest lies between -360 and 0 and a turn is
    // added: -370 would give -10 and then 350.
    const float inRangeMin = float(turnedMin < 0 ? turnedMin + 360 : turnedMin);
    struct Case {
        const char* line;
        std::function<bool(const GameState&)> stored;
        std::function<void(GameState&)> standIn;  // the same frame from values in range
    };
    // 1e999 is past the range of a double and becomes infinity. With "=" the difference of two
    // infinities is stored as NaN; without it the value is held at the largest or lowest single. A
    // bad angle is matched by an angle in range, a bad ship position by a frame without the ship,
    // and a bad player position by a frame without level and grid.
    const std::vector<Case> cases = {
        {"theta! = 1e999 - 1e999", [](const GameState& s) { return std::isnan(s.theta); },
         [](GameState& s) { s.theta = 0; }},
        {"constphi! = 1e999 - 1e999", [](const GameState& s) { return std::isnan(s.constphi); },
         [](GameState& s) { s.constphi = 0; }},
        {"sdx! = 1e999 - 1e999", [](const GameState& s) { return std::isnan(s.sdx); },
         [](GameState& s) { s.shiplines[0].endmark = 1; }},
        {"dx! = 1e999 - 1e999", [](const GameState& s) { return std::isnan(s.dx); },
         [](GameState& s) { s.levellines[0].endmark = 1, s.gridon = 0; }},
        {"theta! 1e999", [](const GameState& s) { return s.theta == FLT_MAX; }, [](GameState& s) { s.theta = 0; }},
        {"constphi! -1e999", [](const GameState& s) { return s.constphi == -FLT_MAX; },
         [&](GameState& s) { s.constphi = inRangeMin; }},
        {"sdx! 1e999", [](const GameState& s) { return s.sdx == FLT_MAX; },
         [](GameState& s) { s.shiplines[0].endmark = 1; }},
        {"dx! -1e999", [](const GameState& s) { return s.dx == -FLT_MAX; },
         [](GameState& s) { s.levellines[0].endmark = 1, s.gridon = 0; }},
        {"dz! = 1e999 - 1e999", [](const GameState& s) { return std::isnan(s.dz); },
         [](GameState& s) { s.levellines[0].endmark = 1, s.gridon = 0; }},
        {"sdz! 1e999", [](const GameState& s) { return s.sdz == FLT_MAX; },
         [](GameState& s) { s.shiplines[0].endmark = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PlayingGame wild, sane;
        RunLine(wild.g(), c.line);
        // Checked before the frames run: if the wild value had not been stored, two equal pictures
        // would prove nothing.
        EXPECT_TRUE(c.stored(wild.g().state));
        c.standIn(sane.g().state);
        // Two frames, so that what the first one leaves in the state is drawn from as well.
        wild.Frames(2);
        sane.Frames(2);
        EXPECT_EQ(wild.g().framesBegun, 2u);
        EXPECT_EQ(wild.g().linesDrawn, sane.g().linesDrawn);
        // Equal line counts could still hide lines in the wrong place, so the whole video memory
        // is compared.
        EXPECT_TRUE(wild.g().video.memory == sane.g().video.memory) << "the pages differ";
    }
}

TEST(ConsoleExtremes, TheTwelfthNestedGosubIsRefusedAndTheScriptGoesOn) {
    TestGame t;
    const std::vector<std::string> script = {"start", "steps! 0", "down:", "dx! = dx! + 1", "gosub down", "end"};
    for (size_t k = 0; k < script.size(); ++k) t.g().console.lines[20 + k] = script[k];
    t.g().script.startLine = 20;
    t.g().script.endLine = 25;
    t.g().console.current = 60;
    OpenConsole(t.g());
    Submit(t.g(), "run");
    // Three frames are enough: one for "start", one for "steps! 0", and one for the rest, which
    // runs without pause.
    for (double seconds = 1; seconds < 4; seconds += 1) {
        t.platform.SetClock(seconds);
        ScriptFrame(t.g());
    }
    EXPECT_EQ(t.g().state.dx, 12.0f) << "eleven calls went down, the twelfth fell through to end";
    EXPECT_EQ(t.g().script.callDepth, 11);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 61) << "back on the line after run";
}

TEST(ConsoleExtremes, ALoopWithoutPauseLeavesEveryFrameItsFlip) {
    PlayingGame p;
    const std::vector<std::string> script = {"start", "steps! 0", "do", "dx! = dx! + 1", "loop", "end"};
    for (size_t k = 0; k < script.size(); ++k) p.g().console.lines[20 + k] = script[k];
    p.g().script.startLine = 20;
    p.g().script.endLine = 25;
    p.g().console.current = 60;
    OpenConsole(p.g());
    Submit(p.g(), "run");
    // Each round adds 1 to dx, so the difference between two neighbouring entries is the number of
    // rounds in one frame. What the first three frames added drops out.
    std::vector<float> positions;
    p.Frames(3);  // start and steps! 0 are paced; from the third frame the loop spins
    for (int frame = 0; frame < 3; ++frame) {
        p.Frames(1);
        positions.push_back(p.g().state.dx);
    }
    EXPECT_EQ(p.t.platform.presentCalls, 6);
    EXPECT_EQ(p.g().script.running, 1);
    // 10,000 lines a frame, three lines a round; the flight itself moves dx a little too.
    EXPECT_NEAR(positions[1] - positions[0], 3333, 1);
    EXPECT_NEAR(positions[2] - positions[1], 3333, 1);
}

TEST(ConsoleExtremes, LinesOfAHundredThousandCharactersTypedSavedAndLoaded) {
    ScratchFolder folder;
    TestGame t;
    t.g().console.current = 10;
    const std::string line = "dx! =" + std::string(100000, ' ') + "5";
    Submit(t.g(), line);
    EXPECT_EQ(t.g().state.dx, 5.0f);
    EXPECT_EQ(t.g().console.current, 11);
    // Put into the buffer without being run, so dy can become 7 only when the loaded copy is
    // executed below.
    t.g().console.lines[11] = "dy!" + std::string(100000, ' ') + "7";
    t.g().script.printStartLine = 10;
    t.g().script.printEndLine = 12;
    t.g().console.current = 30;
    RunLine(t.g(), "save long");
    EXPECT_EQ(folder.Read("long.txt"), t.g().console.lines[11] + "\r\n");

    t.g().console.current = 40;
    RunLine(t.g(), "load long");
    EXPECT_EQ(t.g().console.lines[41], t.g().console.lines[11]);
    // ExecuteLine takes no text; it works on the current line, which must therefore be the loaded
    // one.
    t.g().console.current = 41;
    ExecuteLine(t.g());
    EXPECT_EQ(t.g().state.dy, 7.0f);
}

TEST(ConsoleExtremes, InputReadsAnItemOfTenMegabytesWhole) {
    ScratchFolder folder;
    const std::string item(10'000'000, 'v');
    // The 7 behind the long item shows where reading stopped: dx gets it only if the item ended at
    // its comma and the comma was used up.
    folder.Write("big.dat", item + ",7\r\n");
    TestGame t;
    t.g().console.current = 10;
    RunLine(t.g(), "open big.dat input");
    RunLine(t.g(), "input var1$");
    RunLine(t.g(), "input dx!");
    EXPECT_EQ(t.g().state.var1str.size(), item.size());
    EXPECT_EQ(t.g().state.var1str, item);
    EXPECT_EQ(t.g().state.dx, 7.0f);
}

TEST(ConsoleExtremes, ASaveIntoAFolderWithoutWritePermissionFaultsAndKeepsTheOldScript) {
    ScratchFolder folder;
    folder.Write("prog.txt", "old\r\n");
    TestGame t;
    t.g().console.lines[11] = "new";
    t.g().script.printStartLine = 10;
    namespace fs = std::filesystem;
    // The old file keeps its own permissions; it is the folder that no longer takes new entries.
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    t.g().console.current = 30;
    EXPECT_TRUE(FaultsWherePermissionsHold([&] { RunLine(t.g(), "save prog"); }))
        << "no fault: the script was saved or its failure went unsaid";
    // On POSIX systems files cannot be removed from a folder without write permission, so the
    // owner gets it back before the scratch folder goes.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.Read("prog.txt"), "old\r\n");
}

}  // namespace vyrex
