// The real game on the SDL platform, offscreen: the console by real keys, a closed window, and a
// recorded session that the headless runner replays to the same state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/runner/fault_report.h"
#include "app/runner/state_dump.h"
#include "shell/main_loop.h"
#include "window_game.h"

namespace vyrex {

namespace {

class SdlGameTest : public ::testing::Test, public WindowGame {};

}  // namespace

TEST_F(SdlGameTest, TheConsoleOpensTakesATypedLineAndClosesOnTheBackquote) {
    ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
    StartWithAKey();
    Frames(2);
    OpenConsole();
    TypeLine("var1! = 5");
    EXPECT_EQ(g().state.var1, 5.0f);
    EXPECT_EQ(g().console.lines[6], "var1! = 5");
    EXPECT_EQ(g().console.current, 7);

    Press(SDL_SCANCODE_GRAVE, "`");
    Frames(12);
    EXPECT_EQ(g().console.open, 0);
    EXPECT_EQ(g().keyboard.installed, 1);
    // Back in flight: A held gives thrust through the key table.
    PushKey(SDL_SCANCODE_A, true);
    Frames(3);
    EXPECT_GT(g().state.movespeed, 0.0f);
}

TEST_F(SdlGameTest, AClosedWindowEndsTheProgramAsEscapeDoes) {
    StartWithAKey();
    Frames(3);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    MainLoop(g());  // returns: the close arrives at the next flip
    EXPECT_TRUE(g().ended);
    EXPECT_EQ(g().keyboard.installed, 0);
}

TEST_F(SdlGameTest, ARecordedSessionReplaysHeadlessToTheSameState) {
    Record("session.txt");
    StartWithAKey();
    PushKey(SDL_SCANCODE_A, true);
    Frames(6);
    PushKey(SDL_SCANCODE_LEFT, true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    SDL_PushEvent(&motion);
    Frames(4);
    PushKey(SDL_SCANCODE_LEFT, false);
    PushKey(SDL_SCANCODE_A, false);
    OpenConsole();
    TypeLine("steps! = 0");
    TypeLine("var1! = sin(30");  // faults: the frame is abandoned before its flip
    TypeLine("theta! = theta! + 45");
    Press(SDL_SCANCODE_ESCAPE);
    Frames(10);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    MainLoop(g());
    ASSERT_TRUE(g().ended);
    EXPECT_EQ(Replay("session.txt"), StateDump(g())) << folder.Read("session.txt");
}

// As test drivers, on-screen keyboards and remote desktops send keys: down and up in one breath.
TEST_F(SdlGameTest, AKeyTappedBetweenTwoFlipsIsSeenByOneFrameAndItsRecordingReplaysSo) {
    Record("taps.txt");
    StartWithAKey();
    Frames(2);
    const int16_t grid = g().state.gridon;
    Press(SDL_SCANCODE_G);
    Frames(1);  // the flip that takes both keys; the next frame sees G down
    Frames(3);
    EXPECT_EQ(g().state.gridon, grid == 1 ? 0 : 1) << "G toggles the grid once, in the one frame it is down";
    EXPECT_EQ(g().keyboard.keydown[0x22], 0);

    Press(SDL_SCANCODE_GRAVE);
    Frames(2);
    EXPECT_EQ(g().console.open, 1) << "the backquote tapped opens the console";
    EXPECT_EQ(Replay("taps.txt"), StateDump(g())) << folder.Read("taps.txt");
    const std::string script = folder.Read("taps.txt");
    EXPECT_TRUE(std::regex_search(script, std::regex("\ndown 22\n(clock [0-9.]+\n)?frames 1\nup 22\n"))) << script;
}

TEST_F(SdlGameTest, WithTheFaultReportEachFailedLineIsToldAndTheGameGoesOn) {
    std::ostringstream report;
    ReportFaults(g(), report);
    StartWithAKey();
    Frames(2);
    OpenConsole();
    TypeLine("var1! = 10 / 0");
    // The failed line stays current; PgDn moves on to an empty one.
    Press(SDL_SCANCODE_PAGEDOWN);
    Frames(3);
    TypeLine("open nosuch.dat input");
    EXPECT_EQ(std::regex_replace(report.str(), std::regex("^fault: frame [0-9]+: ", std::regex::multiline), "fault: "),
              "fault: Division by zero\n"
              "fault: Cannot open nosuch.dat for input: No such file or directory\n");
    EXPECT_EQ(g().lastFault, "Cannot open nosuch.dat for input: No such file or directory");
    EXPECT_FALSE(g().ended);
}

}  // namespace vyrex
