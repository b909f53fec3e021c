// The example scripts shipped in data/: each loads, runs to its end and leaves what it promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console_test_helpers.h"
#include "script_frame.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Plays example scripts through the console as a player would and checks the state they leave.
// ExampleRun copies the data files, loads a script, submits "run", then moves the clock on one
// frame at a time until the script stops. The last test types its script line by line instead, so
// its lines also take effect while they are typed.
constexpr double kFrameSeconds = 1.0 / 60;
// Keeps a script that never ends from hanging the test: 20,000 frames are about 333 seconds on the
// test's clock, after which ExpectEnded reports the failure.
constexpr int kFrameLimit = 20000;

// Loads the script as a player would, pages below it, types run, and plays frames until it ends.
struct ExampleRun : TestGame {
    explicit ExampleRun(const std::string& script) {
        for (const char* name : {"flypast.txt", "counter.txt", "tour.txt", "spots.dat"}) {
            std::filesystem::copy_file(DataPath(name), folder.path() / name);
        }
        g().console.current = 6;
        OpenConsole(g());
        Submit(g(), "load " + script);
        // The load has just set endLine. Two lines below it, "run" cannot overwrite a line of the
        // script.
        g().console.current = static_cast<int16_t>(g().script.endLine + 2);
        Submit(g(), "run");
        for (int frame = 1; frame <= kFrameLimit; ++frame) {
            platform.SetClock(frame * kFrameSeconds);
            ScriptFrame(g());
            // The run is over when it is neither under way nor still waiting to be started.
            if (g().script.running == 0 && g().script.runRequest == 0) break;
        }
    }
    ScratchFolder folder;
};

void ExpectEnded(ExampleRun& run) {
    EXPECT_EQ(run.g().script.running, 0);
    EXPECT_EQ(run.g().console.current, run.g().script.consoleLine);
}

TEST(ExampleScripts, FlypastCirclesOnceAroundTheLevel) {
    ExampleRun run("flypast");
    ExpectEnded(run);
    EXPECT_EQ(run.g().state.var1, 360.0f);
    EXPECT_EQ(run.g().state.theta, 360.0f) << "one turn from the fresh game's heading of 0";
    EXPECT_EQ(run.g().state.dz, 80.0f);
}

TEST(ExampleScripts, CounterPrintsEveryFrame) {
    ExampleRun run("counter");
    ExpectEnded(run);
    EXPECT_EQ(run.g().state.var1, 600.0f);
    EXPECT_EQ(run.g().script.printText, " counting  600");
    EXPECT_EQ(run.g().state.printc, 28);
}

TEST(ExampleScripts, TourVisitsTheSpotsOfItsDataFile) {
    ExampleRun run("tour");
    ExpectEnded(run);
    EXPECT_EQ(run.g().state.dx, -400.0f);
    EXPECT_EQ(run.g().state.dy, -1200.0f);
    EXPECT_EQ(run.g().state.theta, 180.0f);
    EXPECT_EQ(run.g().state.var1str, "back, heading south");
}

TEST(ExampleScripts, TheWorkedExampleOfThePlayersGuideClimbsOncePerFrame) {
    TestGame t;
    t.g().console.current = 6;
    OpenConsole(t.g());
    for (const char* line : {"start", "do", "steps! 0", "dz! = dz! + 1", "var1! = var1! + 1", "print \"climbing\" dz!",
                             "doevents", "loop until var1! > 99", "end", "var1! 0", "run"}) {
        Submit(t.g(), line);
    }
    EXPECT_EQ(t.g().script.startLine, 6);
    EXPECT_EQ(t.g().script.endLine, 14);
    for (int frame = 1; frame <= 200; ++frame) {
        t.platform.SetClock(frame * kFrameSeconds);
        ScriptFrame(t.g());
    }
    EXPECT_EQ(t.g().state.var1, 100.0f);
    EXPECT_EQ(t.g().state.dz, 101.0f) << "typing the script climbed once already";
    EXPECT_EQ(t.g().script.printText, " climbing  101");
    EXPECT_EQ(t.g().script.running, 0);
    EXPECT_EQ(t.g().console.current, 17);
}

}  // namespace

}  // namespace vyrex
