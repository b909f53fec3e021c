// One frame in its ten steps, the page flip, the loop's two ends and the recovery from faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "fault/runtime_fault.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Runs frames of a fully started game and judges them by the machine's recorded calls and by the
// state left behind. Tests that care about order set machine.onCall, which lets them look at the
// state in the middle of a frame, throw a fault from inside a machine call or press a key at a
// chosen moment. The frame tests call RunFrame directly, the recovery tests go through
// RunGuardedFrame, and the last two let MainLoop decide when to stop.
constexpr uint8_t kEscape = 0x01;

// The members are built in declared order before the constructor body runs, so the folder exists
// by the time the start-up files are copied. The call log is emptied after StartUp, so that call
// positions count from the first frame.
struct StartedGame {
    StartedGame() {
        CopyStartupWorld();
        StartUp(g);
        machine.calls.clear();
    }
    // Gives the position of the first matching call, or calls.size() if there is none. A test
    // therefore proves that a call happened with "less than size" and that it never happened with
    // "equal to size".
    size_t CallIndex(const std::string& call) const {
        return static_cast<size_t>(std::find(machine.calls.begin(), machine.calls.end(), call) - machine.calls.begin());
    }
    ScratchFolder folder;
    MemoryHost platform;
    RecordingMachine machine{platform};
    Game g{machine};
};

}  // namespace

TEST(RunFrame, RunsScriptKeysFlipKeyReadAndFlightInThatOrder) {
    StartedGame s;
    GameState& st = s.g.state;
    s.g.script.running = 1;
    st.steps = 100;  // the clock is consulted, but no step is due
    st.thetarate = 5;  // zeroed by HandleKeys: no arrow key is held
    st.phirate = 2;  // turned into pitch by UpdateAngles
    st.keytext = "k";
    s.machine.onCall = [&](const std::string& call) {
        if (call == "Seconds") {
            EXPECT_EQ(st.thetarate, 5.0f) << "the script steps come before the keys";
        }
        if (call == "Present") {
            EXPECT_EQ(st.thetarate, 0.0f) << "the keys come before the flip";
            EXPECT_EQ(st.drawpage, 0) << "the page drawn last is shown before drawpage moves on";
            EXPECT_EQ(st.keytext, "k") << "the key buffer is read after the flip";
        }
        if (call == "ReadKeyBuffer") {
            EXPECT_EQ(st.drawpage, 1);
            EXPECT_EQ(st.phi, 90.0f) << "the angles move after the key read";
        }
    };
    RunFrame(s.g);
    EXPECT_EQ(s.g.framesBegun, 1u);
    EXPECT_LT(s.CallIndex("Seconds"), s.CallIndex("Present"));
    EXPECT_LT(s.CallIndex("Present"), s.CallIndex("ReadKeyBuffer"));
    EXPECT_LT(s.CallIndex("ReadKeyBuffer"), s.machine.calls.size());
    EXPECT_EQ(st.keytext, "");
    EXPECT_NE(st.phi, 90.0f);
}

TEST(RunFrame, AScriptStepRunsInTheFirstFrameWhoseClockIsMoreThanStepsPastTheLastStep) {
    StartedGame s;
    Game& g = s.g;
    g.console.lines[20] = "start";
    g.console.lines[21] = "var1! 5";
    g.console.lines[22] = "end";
    g.script.startLine = 20;
    g.script.endLine = 22;
    // The clock stands at n/60 s in frame n. Frame 15 is 14/60 = 0.233 s after the first, too
    // early for a step, and frame 16 is the first to pass the 0.25 s.
    g.console.current = 60;
    g.script.runRequest = 1;
    // Frames a sixtieth of a second apart, the run started in the first. The readings of frames
    // 16 and 1 as singles lie 0.2500000041 s apart: more than the 0.25 s of steps, though their
    // difference rounded to a single would be 0.25 exactly and wait a frame longer.
    std::vector<float> var1;
    for (int frame = 1; frame <= 17; ++frame) {
        s.platform.SetClock(frame * (1.0 / 60.0));
        RunFrame(g);
        var1.push_back(g.state.var1);
    }
    EXPECT_EQ(g.state.steps, 0.25f);
    EXPECT_EQ(var1[14], 0.0f) << "frame 15";
    EXPECT_EQ(var1[15], 5.0f) << "frame 16";
    // The step records the clock of the frame it ran in, so frame 17 finds only 1/60 s gone.
    EXPECT_EQ(g.script.stepTime, static_cast<float>(16 * (1.0 / 60.0)));
}

TEST(RunFrame, AlternatesThePagesFromPageZero) {
    StartedGame s;
    // A page is 600 scan lines long, so page 1 starts this many bytes into video memory.
    const ptrdiff_t pageBytes = ptrdiff_t{600} * s.g.video.modeInfo.BytesPerScanLine;
    std::vector<int> drawpages, shown;
    for (int frame = 1; frame <= 4; ++frame) {
        RunFrame(s.g);
        // Fatal, because the pointer arithmetic below needs a frame presented in this very round.
        ASSERT_EQ(s.platform.presentCalls, frame);
        drawpages.push_back(s.g.state.drawpage);
        // The distance of the shown pixels from the start of video memory, divided by the page
        // size, is the page number: 0 or 1.
        shown.push_back(static_cast<int>((s.platform.lastFrame.pixels - s.g.video.memory.data()) / pageBytes));
    }
    EXPECT_EQ(drawpages, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1}));
    // The first flip shows the page already on the screen: no display start is set for it.
    std::vector<std::string> displayStarts;
    std::copy_if(s.machine.calls.begin(), s.machine.calls.end(), std::back_inserter(displayStarts),
                 [](const std::string& c) { return c.rfind("SetDisplayStart", 0) == 0; });
    EXPECT_EQ(displayStarts,
              (std::vector<std::string>{"SetDisplayStart 600", "SetDisplayStart 0", "SetDisplayStart 600"}));
}

TEST(RunFrame, EscapeEndsTheProgramAndNothingAfterTheKeysRuns) {
    StartedGame s;
    // A turn is pending, so phi would leave 90 if the frame got as far as moving the angles.
    s.g.state.phirate = 2;
    s.platform.KeyDown(kEscape);
    RunFrame(s.g);
    EXPECT_TRUE(s.g.ended);
    EXPECT_EQ(s.g.keyboard.installed, 0);
    EXPECT_EQ(s.CallIndex("Present"), s.machine.calls.size());
    EXPECT_EQ(s.CallIndex("ReadKeyBuffer"), s.machine.calls.size());
    EXPECT_EQ(s.g.state.drawpage, 0);
    EXPECT_EQ(s.g.state.phi, 90.0f);
}

TEST(RunGuardedFrame, AFaultAbandonsTheRestOfTheFrameThreeTimesAlikeThenFramesRunAgain) {
    StartedGame s;
    s.g.state.phirate = 2;
    int faults = 3;
    // The fault strikes at the key read, after the flip has moved drawpage on and before the
    // angles move. That is why drawpage alternates through the three failed frames while phi stays
    // at 90.
    s.machine.onCall = [&](const std::string& call) {
        if (call == "ReadKeyBuffer" && faults > 0) {
            --faults;
            throw RuntimeFault("disk full");
        }
    };
    std::vector<int> drawpages;
    for (int frame = 0; frame < 3; ++frame) {
        RunGuardedFrame(s.g);
        drawpages.push_back(s.g.state.drawpage);
    }
    EXPECT_EQ(s.g.framesBegun, 3u);
    EXPECT_EQ(drawpages, (std::vector<int>{1, 0, 1})) << "what ran before the fault stays done";
    EXPECT_EQ(s.g.state.phi, 90.0f) << "the steps after the fault never ran";
    RunGuardedFrame(s.g);
    EXPECT_EQ(s.g.framesBegun, 4u);
    EXPECT_EQ(s.g.state.drawpage, 0);
    EXPECT_NE(s.g.state.phi, 90.0f);
}

TEST(RunGuardedFrame, AFaultBeforeTheRecoveryIsArmedEndsTheProgram) {
    StartedGame s;
    // Start-up armed the recovery; without it RunGuardedFrame must let the fault through to its
    // caller.
    s.g.recoveryArmed = false;
    s.machine.onCall = [](const std::string& call) {
        if (call == "ReadKeyBuffer") throw RuntimeFault("Input past end of file");
    };
    EXPECT_THROW(RunGuardedFrame(s.g), RuntimeFault);
}

TEST(MainLoop, RunsFramesUntilEscape) {
    StartedGame s;
    int frames = 0;
    s.machine.onCall = [&](const std::string& call) {
        // Escape goes down during the third frame's key read, when that frame has already handled
        // its keys. Only a fourth frame can notice it, hence four frames begun.
        if (call == "ReadKeyBuffer" && ++frames == 3) s.platform.KeyDown(kEscape);
    };
    MainLoop(s.g);
    EXPECT_TRUE(s.g.ended);
    EXPECT_EQ(s.g.framesBegun, 4u);
}

TEST(MainLoop, AQuitRequestEndsAsEscapeDoes) {
    StartedGame s;
    s.machine.quitRequested = [&] { return s.g.framesBegun == 2; };
    MainLoop(s.g);
    EXPECT_TRUE(s.g.ended);
    EXPECT_EQ(s.g.framesBegun, 2u);
    EXPECT_EQ(s.g.keyboard.installed, 0);
    // The keyboard is released last of all, so the LeaveGraphics found below must have come before
    // it.
    EXPECT_EQ(s.machine.calls.back(), "UnhookKeyboard");
    EXPECT_LT(s.CallIndex("LeaveGraphics"), s.machine.calls.size());
}

}  // namespace vyrex
