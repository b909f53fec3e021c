// The script runner: steps paced by the clock, running without pause, yielding, jumps, faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_draw.h"
#include "console/console_keys.h"
#include "console_test_helpers.h"
#include "script_frame.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// A console with a script typed into lines 20 onward, its markers set, and "run" typed below it.
struct ScriptedConsole : TestGame {
    explicit ScriptedConsole(const std::vector<std::string>& script) {
        int16_t line = 20;
        for (const std::string& text : script) {
            g().console.lines[static_cast<size_t>(line)] = text;
            if (text == "start") g().script.startLine = line;
            if (text == "end") g().script.endLine = line;
            ++line;
        }
        g().console.current = 60;
        OpenConsole(g());
        Submit(g(), "run");
    }
    // Takes an absolute time, not a step: calling it twice with the same value gives a frame in
    // which the clock stands still.
    void FrameAt(double seconds) {
        platform.SetClock(seconds);
        ScriptFrame(g());
    }
};

TEST(ScriptRunner, StepsAQuarterSecondApartThenReturnsToTheLineAfterRun) {
    ScriptedConsole t({"start", "dx! 5", "end"});
    // "run" only asks for a run. The line to return to is noted by the first frame, which also
    // executes "start".
    EXPECT_EQ(t.g().script.consoleLine, 0);
    t.FrameAt(1.0);
    EXPECT_EQ(t.g().script.running, 1);
    EXPECT_EQ(t.g().console.current, 21);
    EXPECT_EQ(t.g().script.consoleLine, 61);
    EXPECT_EQ(t.g().state.steps, 0.25f);
    // The wait must be exceeded, not just reached: 1.25 - 1.0 is exactly 0.25, so the step is held
    // back until 1.3.
    t.FrameAt(1.25);
    EXPECT_EQ(t.g().state.dx, 0.0f) << "not more than 0.25 s yet";
    t.FrameAt(1.3);
    EXPECT_EQ(t.g().state.dx, 5.0f);
    EXPECT_EQ(t.g().console.current, 22);
    EXPECT_EQ(t.g().script.stepTime, 1.3f);
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was \"dx! 5\"");
    t.FrameAt(1.6);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 61);
}

TEST(ScriptRunner, WithoutPauseABlockRunsToItsEndInOneFrame) {
    ScriptedConsole t({"start", "steps! 0", "do", "dx! = dx! + 1", "loop until dx! > 99", "end"});
    // The first two frames are used up by "start" and "steps! 0", which are still paced. The loop
    // then runs 100 rounds in the third, since 100 is the first value above 99.
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    EXPECT_EQ(t.g().state.steps, 0.0f);
    EXPECT_EQ(t.g().script.running, 1);
    t.FrameAt(0.35);
    EXPECT_EQ(t.g().state.dx, 100.0f);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 61);
}

TEST(ScriptRunner, DoeventsRunsOneRoundPerResumption) {
    ScriptedConsole t({"start", "steps! 0", "do", "dx! = dx! + 1", "doevents", "loop until dx! > 2", "end"});
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    // The pause comes before the loop's test, so the third round leaves dx at 3 with the script
    // still running. The next resumption makes the test and goes on to "end".
    for (float expected : {1.0f, 2.0f, 3.0f}) {
        t.FrameAt(0.3 + expected / 10);
        EXPECT_EQ(t.g().state.dx, expected);
        EXPECT_EQ(t.g().script.running, 1);
    }
    t.FrameAt(0.3 + 0.35);
    EXPECT_EQ(t.g().state.dx, 3.0f) << "the clock has not moved: no resumption";
    t.FrameAt(0.8);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 61);
}

TEST(ScriptRunner, AnEndlessBlockWithoutPauseYieldsAfterTenThousandLines) {
    // var1 only grows, so the condition is never met and nothing but the line limit can stop the
    // frame.
    ScriptedConsole t({"start", "steps! 0", "do", "var1! = var1! + 1", "loop until var1! < 0", "end"});
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    t.FrameAt(0.4);
    EXPECT_EQ(t.g().state.var1, 3333.0f);
    EXPECT_EQ(t.g().script.running, 1);
    t.FrameAt(0.4);
    EXPECT_EQ(t.g().state.var1, 3333.0f) << "resumed only once the clock moves on";
    t.FrameAt(0.5);
    // The first 10,000 lines are 3,333 rounds of three lines and one more "do". The second lot
    // therefore opens with the addition and holds 3,334 of them: 3333 + 3334 = 6667.
    EXPECT_EQ(t.g().state.var1, 6667.0f);
}

TEST(ScriptRunner, GosubAndReturnInsideARun) {
    // "leave" has no label, so that gosub ends the run. Had it fallen through into "twice:", dx
    // would be 4 instead of 2.
    ScriptedConsole t({"start", "steps! 0", "gosub twice", "dy! = dy! + 1", "gosub leave", "twice:", "dx! = dx! + 2",
                       "return", "end"});
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    t.FrameAt(0.4);
    EXPECT_EQ(t.g().state.dx, 2.0f);
    EXPECT_EQ(t.g().state.dy, 1.0f);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 61);
}

TEST(ScriptRunner, AMissingLabelEndsTheRunAtItsNextStep) {
    ScriptedConsole t({"start", "gosub nowhere", "dx! 5", "end"});
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    EXPECT_EQ(t.g().console.current, 700);
    t.FrameAt(0.6);
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().state.dx, 0.0f);
    EXPECT_EQ(t.g().console.current, 61);
}

TEST(ScriptRunner, AFaultEndsTheRunAtTheFailingLine) {
    ScriptedConsole t({"start", "dx! = 1 / 0", "dx! 5", "end"});
    t.FrameAt(0.0);
    t.FrameAt(0.3);
    EXPECT_EQ(t.g().script.running, 0);
    // After a fault the console stays on the failing line instead of returning to 61, and the text
    // of that line is replaced by "0".
    EXPECT_EQ(t.g().console.current, 21);
    EXPECT_EQ(t.g().console.lines[21], "0");
    t.FrameAt(0.6);
    EXPECT_EQ(t.g().state.dx, 0.0f);
    EXPECT_EQ(t.g().console.current, 21);
}

TEST(ScriptRunner, ARunFromLineZeroShowsEmptyRowsAbove) {
    TestGame t;
    t.g().console.lines[0] = "dx! 1";
    t.g().script.endLine = 3;
    // Set directly in place of typing "run", which would need a console line of its own.
    t.g().script.runRequest = 1;
    t.g().console.current = 8;
    ScriptFrame(t.g());
    EXPECT_EQ(t.g().console.current, 1);
    EXPECT_EQ(t.g().state.dx, 1.0f);
    EXPECT_EQ(ConsoleRowText(t.g(), 6), ":dx! 1");
    EXPECT_EQ(ConsoleRowText(t.g(), 1), ":");
}

}  // namespace

}  // namespace vyrex
