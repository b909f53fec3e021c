// Start-up: the order of its first steps, the values it leaves, the angle tables, and its failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fault/runtime_fault.h"
#include "shell/startup.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Starts a game against a recording machine and a scratch folder, then checks what start-up leaves
// in the state, the tables and the call log. This fixture does the whole start in its constructor,
// with the folder and the machine built before the game that uses them. Tests that need typed keys
// beforehand, or a start that fails, set up their own pieces instead.
struct StartedGame {
    StartedGame() {
        CopyStartupWorld();
        StartUp(g);
    }
    ScratchFolder folder;
    MemoryHost platform;
    RecordingMachine machine{platform};
    Game g{machine};
};

}  // namespace

TEST(StartUp, ShowsTheWelcomeWaitsForOneKeyThenSetsTheModeAndEndsByTakingTheKeyboard) {
    ScratchFolder folder;
    CopyStartupWorld();
    MemoryHost platform;
    RecordingMachine machine(platform);
    Game g(machine);
    // Two keys are queued before start-up, so that taking one and leaving one can be told apart
    // from emptying the queue.
    platform.TypeCharacter('x');
    platform.TypeCharacter('y');
    StartUp(g);
    // Fatal, since the next lines index the first three calls.
    ASSERT_GE(machine.calls.size(), 3u);
    EXPECT_EQ(machine.calls[0], "ShowWelcome");
    EXPECT_EQ(machine.calls[1], "WaitForKey");
    EXPECT_EQ(machine.calls[2], "SetMode");
    EXPECT_EQ(machine.calls.back(), "HookKeyboard");
    EXPECT_EQ(std::count(machine.calls.begin(), machine.calls.end(), "WaitForKey"), 1);
    EXPECT_EQ(machine.welcomeLines(), WelcomeText());
    EXPECT_EQ(machine.keysWaiting(), 1u) << "the wait takes exactly one key";
}

TEST(StartUp, LeavesTheFirstValues) {
    StartedGame s;
    const GameState& st = s.g.state;
    for (float zero : {st.dx, st.dy, st.dxspeed, st.dyspeed, st.dzspeed, st.movespeed, st.thetarate, st.phirate,
                       st.sthetarate, st.sphirate, st.sdx, st.sdz, st.steps, st.shotcount})
        EXPECT_EQ(zero, 0.0f);
    for (float angle : {st.theta, st.phi, st.stheta, st.sphi}) EXPECT_EQ(angle, 90.0f);
    EXPECT_EQ(st.dz, 10.0f);
    EXPECT_EQ(st.sdy, 3.0f);
    EXPECT_EQ(st.constphi, 95.0f);
    EXPECT_EQ(st.centrex, 400);
    EXPECT_EQ(st.centrey, 300);
    EXPECT_EQ(st.per, 256);
    EXPECT_EQ(st.gridon, 1);
    EXPECT_EQ(st.drawpage, 0);
    EXPECT_EQ(st.levelfile, "level.3dl");
    EXPECT_EQ(st.shipfile, "nship.3dl");
    EXPECT_EQ(s.g.console.current, 6);
    EXPECT_TRUE(s.g.recoveryArmed);
    EXPECT_EQ(s.g.keyboard.installed, 1);
    const std::array<uint8_t, 3> darkBlue{0, 0, 36};
    EXPECT_EQ(s.g.video.colourTable[1], darkBlue);
}

TEST(StartUp, AllocatesTheFourLineTablesZeroFilled) {
    StartedGame s;
    const GameState& st = s.g.state;
    // The sizes are checked first and fatally, because all_of is also true of an empty table. With
    // 1501 entries the valid indices run from 0 to 1500.
    ASSERT_EQ(st.sortorder.size(), 1501u);
    ASSERT_EQ(st.drawlist.size(), 1501u);
    ASSERT_EQ(st.depthkey.size(), 1501u);
    ASSERT_EQ(st.levellines.size(), 1501u);
    EXPECT_TRUE(std::all_of(st.sortorder.begin(), st.sortorder.end(), [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(st.depthkey.begin(), st.depthkey.end(), [](float v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(st.drawlist.begin(), st.drawlist.end(),
                            [](const LineRecord& r) { return r.x1 == 0 && r.colour == 0 && r.endmark == 0; }));
}

TEST(StartUp, BuildsTheAngleTablesWithPiAs3142) {
    StartedGame s;
    const GameState& st = s.g.state;
    EXPECT_EQ(st.sintable[0], 0.0f);
    // The sine of 90 * 3.142 / 180 = 1.571 falls about 2e-8 short of 1, less than half a step of a
    // single, so it rounds to exactly 1.
    EXPECT_EQ(st.sintable[90], 1.0f);
    EXPECT_EQ(st.costable[0], 1.0f);
    // 3.142 as a single lies 0.000407306 above pi, and near pi the sine is the negative of that
    // excess. At 90 degrees the excess is halved, which gives the cosine below.
    EXPECT_NEAR(st.sintable[180], -0.000407306f, 1e-9);
    EXPECT_NEAR(st.costable[90], -0.000203653f, 1e-9);
    EXPECT_LT(st.sintable[180], 0.0f) << "3.142 overshoots pi: no exact zero";
    // Every entry to the bit: the sum done wider than a single and rounded once at the end.
    for (int i = 0; i <= 360; ++i) {
        // The constant is first a single and then widened: a double 3.142 would differ slightly
        // and break the bit-for-bit comparison.
        const double radians = i * static_cast<double>(3.142f) / 180.0;
        EXPECT_EQ(st.sintable[static_cast<size_t>(i)], static_cast<float>(std::sin(radians))) << i;
        EXPECT_EQ(st.costable[static_cast<size_t>(i)], static_cast<float>(std::cos(radians))) << i;
    }
}

TEST(StartUp, AMissingDataFileEndsStartUpBeforeTheRecoveryIsArmed) {
    // The folder stays empty: without CopyStartupWorld there are no data files to open.
    ScratchFolder folder;
    TestGame t;
    EXPECT_THROW(StartUp(t.g()), RuntimeFault);
    EXPECT_FALSE(t.g().recoveryArmed);
    EXPECT_EQ(t.g().keyboard.installed, 0);
}

}  // namespace vyrex
