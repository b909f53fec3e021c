// vyrex --play's window on an offscreen display: the pages of a recording as its headless replay
// gives them, shown no sooner than its clock says, and deaf to the player's keys but Esc and the
// player's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/runner/runner.h"
#include "app/runner/session_recorder.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_playback_host.h"
#include "pushed_events.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/test_support.h"
#include "watched_playback.h"

namespace vyrex {

namespace {

// Plays scripts inside the test's own process, through RunScriptOn, on a window that keeps the
// pages it showed and the time of each. Tests push SDL events beforehand or from a hook called at
// the flips, then compare the pages, their times or their number. For the full comparison
// RecordASession drives a real window by pushed events and returns the recording's text, which is
// then replayed both headless and in the window. The level files are copied into the scratch
// folder before any of this.
class PlaybackTest : public ::testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it has to be set before the first
    // window is made.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    PlaybackTest() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"})
            std::filesystem::copy_file(DataPath(name), name);
    }

    int Play(WatchedPlayback& window, const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = RunScriptOn(in, window, HeadlessOptions{}, out, err);
        // A failed EXPECT does not leave the function, so the caller still gets the status.
        EXPECT_EQ(err.str(), "");
        return status;
    }

    ScratchFolder folder;
};

// A session of the game's window: thrust, a turn, the mouse, the console opened, a line typed
// and the console closed, written as the recording --record makes.
std::string RecordASession() {
    SdlHost platform;
    Machine machine(platform);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    auto out = std::make_unique<std::ofstream>("session.txt", std::ios::binary);
    // The callback refers to the game, which is destroyed before the machine that holds the
    // recorder. EndInputLog below closes the log while both are alive.
    machine.LogInput(std::make_unique<SessionRecorder>(std::move(out), [&g] { return g.framesBegun; }));
    const auto frames = [&g](int n) {
        for (int i = 0; i < n; ++i) RunGuardedFrame(g);
    };
    // Queued ahead, because StartUp runs on this same thread and no key could be pushed while it
    // is at work.
    Press(SDL_SCANCODE_SPACE, " ");
    StartUp(g);
    // A stays down for 6 + 8 = 14 frames and Left for the last 8 of them, so thrust and turn
    // overlap.
    PushKey(SDL_SCANCODE_A, true);
    frames(6);
    PushKey(SDL_SCANCODE_LEFT, true);
    PushMouseMotion(100, 50);
    frames(8);
    PushKey(SDL_SCANCODE_LEFT, false);
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_GRAVE, true);
    frames(3);
    PushKey(SDL_SCANCODE_GRAVE, false);
    for (const char c : std::string("theta! = theta! + 45")) PushText(std::string(1, c).c_str());
    Press(SDL_SCANCODE_RETURN);
    frames(30);
    Press(SDL_SCANCODE_GRAVE, "`");
    frames(15);
    // The log is ended before the file is read, or its last lines could still be in the stream's
    // buffer.
    machine.EndInputLog();
    std::ifstream in("session.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(PlaybackTest, ARecordedSessionShowsThePagesOfItsHeadlessReplayFrameForFrame) {
    const std::string session = RecordASession();
    const std::vector<Pixels> pages = HeadlessPages(session);
    // The session runs 6 + 8 + 3 + 30 + 15 = 62 frames after start-up. The ASSERT also keeps the
    // index 40 below in range.
    ASSERT_GT(pages.size(), 50u);
    EXPECT_NE(pages[10], pages[40]) << "the flight moves the picture";
    WatchedPlayback window(false);
    ASSERT_TRUE(window.HasDisplay()) << window.FailureReason();
    // The player's own keys, mouse and text while watching reach nothing of the game.
    window.atFlip = [](size_t flips) {
        if (flips == 3) {
            PushKey(SDL_SCANCODE_Z, true);
            PushKey(SDL_SCANCODE_UP, true);
            PushText("x");
            PushMouseMotion(300, 300);
        }
    };
    ASSERT_EQ(Play(window, session), 0);
    ASSERT_EQ(window.shown.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) ASSERT_EQ(window.shown[i], pages[i]) << "frame " << i;
}

TEST_F(PlaybackTest, NoPageIsShownBeforeItsFramesClockReading) {
    WatchedPlayback window(false);
    ASSERT_EQ(Play(window, "tick 0.05\nframes 6\nclock 0.5\nframes 1\n"), 0);
    // Six frames at 0.05 s apart have the clocks 0 to 0.25, and the clock line puts the seventh at
    // 0.5. Only the lower bound is checked, since a busy machine may show a page late.
    const std::vector<double> clock = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.5};
    ASSERT_EQ(window.shownAt.size(), clock.size());
    for (size_t i = 0; i < clock.size(); ++i) EXPECT_GE(window.shownAt[i], clock[i]) << "frame " << i;
}

TEST_F(PlaybackTest, EscOrClosingTheWindowStopsTheWatchingAtTheNextFlip) {
    for (const bool close : {false, true}) {
        WatchedPlayback window(true);
        window.atFlip = [close](size_t flips) {
            // The event is pushed when flips is 4 and five pages are expected: the flip that takes
            // it still shows its page, and the other 45 frames are not played.
            if (flips != 4) return;
            if (close) PushWindowClose();
            else Press(SDL_SCANCODE_ESCAPE);
        };
        EXPECT_EQ(Play(window, "frames 50\ndump after.json\n"), 0);
        EXPECT_EQ(window.shown.size(), 5u);
        EXPECT_FALSE(std::filesystem::exists("after.json")) << "no line runs after the stop";
    }
}

TEST_F(PlaybackTest, F12OnTheWelcomeScreenIsAPictureOfTheWelcomeAsItIsShown) {
    WatchedPlayback window(true);
    struct Asked {
        int width, height;
        size_t flipsBefore;
        bool lit;
    };
    std::vector<Asked> pictures;
    // Sizes and the lit flag are worked out within the call, so nothing of the shown frame has to
    // outlive it.
    window.WatchFlips([&](const FrameView& shown, double, const CaptureRequests& asked) {
        if (!asked.picture) return;
        bool lit = false;
        // A single pixel other than 0 makes the picture lit; an all-zero one would mean the
        // welcome was taken before it was drawn.
        for (int i = 0; i < shown.width * shown.height; ++i) lit = lit || shown.pixels[i] != 0;
        pictures.push_back({shown.width, shown.height, window.shown.size(), lit});
    });
    // Pushed before the play begins, so the key is already waiting when the welcome comes up.
    Press(SDL_SCANCODE_F12);
    EXPECT_EQ(Play(window, "frames 3\n"), 0);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width, 640);
    EXPECT_EQ(pictures[0].height, 480);
    // No page had been shown when the picture was asked for, so it cannot be one of the three
    // frames.
    EXPECT_EQ(pictures[0].flipsBefore, 0u);
    EXPECT_TRUE(pictures[0].lit) << "the welcome's text";
}

}  // namespace vyrex
