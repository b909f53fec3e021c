// The game's real window and vyrex --play's on a desktop of openbox under Xvfb, covered wholly by
// another window and minimised by the window manager: nothing presented meanwhile, the flight or
// the recording going on at its rate, and the newest page on the screen once the window is seen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/window/playback.h"
#include "platform/shown_colours.h"
#include "pushed_events.h"
#include "support/test_support.h"
#include "watched_playback.h"
#include "window_game.h"
#include "x_desktop.h"

namespace vyrex {

namespace {

constexpr const char* kTitle = "Vyrex Flight 3d";
constexpr int kPageW = 800, kPageH = 600;
// Two seconds of frames at most for the window to hear of a change.
constexpr int kFramesToHear = 120;
constexpr int kFramesAway = 30;

// How many of the pixels on the screen where the window lies differ from the page's in its first
// rows; all of them while the window is not wholly on the screen.
size_t PixelsNotOfThePage(XDesktop& desktop, unsigned long window, const std::vector<uint32_t>& page, int rows) {
    int w = 0, h = 0;
    const std::vector<uint32_t> screen = desktop.Grab(window, w, h);
    const size_t compared = static_cast<size_t>(rows) * kPageW;
    if (w != kPageW || h != kPageH || page.size() < compared) return compared;
    size_t differing = 0;
    for (size_t i = 0; i < compared; ++i) differing += screen[i] != (page[i] & 0xFFFFFFu);
    return differing;
}

// Each test on a desktop of its own, its window 800 x 600 so the screen shows the page pixel for pixel.
class OnADesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktop.missing().empty()) GTEST_SKIP() << desktop.missing();
        if (const char* display = std::getenv("DISPLAY")) display_ = display;
        setenv("DISPLAY", desktop.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        settings.width = kPageW;
        settings.height = kPageH;
        settings.scaling = Scaling::Integer;
    }
    void TearDown() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (display_) setenv("DISPLAY", display_->c_str(), 1);
        else unsetenv("DISPLAY");
    }

    XDesktop desktop{1600, 1000};
    WindowSettings settings;

private:
    std::optional<std::string> display_;
};

class CoveredWindow : public OnADesktop {
protected:
    void SetUp() override {
        OnADesktop::SetUp();
        if (IsSkipped()) return;
        game.emplace(settings);
        ASSERT_TRUE(game->platform.videoUp()) << game->platform.FailureReason();
        // The page of every flip through the colour table, to tell the newest picture from a stale one.
        game->platform.WatchFlips([this](const FrameView& page, double, const CaptureRequests&) {
            ShownPixels(page, PixelLayout::Argb, newest_);
        });
        game->StartWithAKey();
        PushKey(SDL_SCANCODE_A, true);  // thrust, so every page differs from the one before
        game->Frames(10);
        xWindow = desktop.WindowTitled(kTitle);
        ASSERT_NE(xWindow, 0u) << "openbox lists no window of the game";
    }
    void TearDown() override {
        game.reset();
        OnADesktop::TearDown();
    }

    const SdlWindow& window() const { return *game->platform.window(); }

    // Frames until the window is seen, or is not; false when two seconds of them did not tell it so.
    bool FramesUntilSeen(bool seen) {
        for (int i = 0; i < kFramesToHear && window().Seen() != seen; ++i) game->Frames(1);
        return window().Seen() == seen;
    }

    // Away, the window is given nothing while the flight flies on at its own rate.
    void ExpectNothingPresentedWhileTheFlightGoesOn(const char* away) {
        const uint64_t presents = window().presents(), frames = game->g().framesBegun;
        const double clock = game->platform.Seconds();
        // A few frames run at each wake, and each still reads its own place on the grid: never two
        // readings bunched together, though a frame the sanitizers slow may read later than its place
        // and the first few away, back on the grid, may wait for a late reading seen before them.
        int bunched = 0;
        for (int i = 0; i < kFramesAway; ++i) {
            const double before = game->platform.Seconds();
            game->Frames(1);
            // The grid's 16 or 17 ms, less the millisecond the reading and its lateness may round.
            if (i >= 5 && game->platform.Seconds() - before < 0.0145) ++bunched;
        }
        EXPECT_LE(bunched, 3) << away << ": clock readings closer together than a frame";
        EXPECT_EQ(window().presents(), presents) << away;
        EXPECT_EQ(game->g().framesBegun, frames + kFramesAway) << away;
        // At 60 a second; a game the drawing left behind its grid catches up four frames at most.
        EXPECT_GE(game->platform.Seconds() - clock, (kFramesAway - 5) / 60.0)
            << away << ": no faster for drawing nothing";
    }

    // Back, the window is given the page of the flip just gone, not the one it was last given, and
    // the screen shows the newest page once the window manager has put the window back.
    void ExpectTheNewestPageOnTheScreen(const std::vector<uint32_t>& before, const char* back) {
        const uint64_t presents = window().presents();
        game->Frames(1);
        EXPECT_GT(window().presents(), presents) << back;
        EXPECT_EQ(game->platform.shownPixels(), newest_) << back;
        EXPECT_NE(newest_, before) << back << ": the flight moved on while the window was away";
        size_t differing = PixelsNotOfThePage(desktop, xWindow, newest_, kPageH);
        for (int i = 0; i < kFramesToHear && differing != 0; ++i) {
            game->Frames(1);
            differing = PixelsNotOfThePage(desktop, xWindow, newest_, kPageH);
        }
        EXPECT_EQ(differing, 0u) << back << ": pixels on the screen that are not the newest page's";
    }

    std::optional<WindowGame> game;
    unsigned long xWindow = 0;

private:
    std::vector<uint32_t> newest_;
};

class CoveredPlayback : public OnADesktop {
protected:
    ScratchFolder folder;
};

}  // namespace

TEST_F(CoveredWindow, CoveredWhollyItPresentsNothingAndUncoveredItShowsTheNewestPage) {
    ASSERT_TRUE(window().Seen());
    const std::vector<uint32_t> before = game->platform.shownPixels();
    desktop.Cover();
    ASSERT_TRUE(FramesUntilSeen(false)) << "the window never heard that it was covered";
    ExpectNothingPresentedWhileTheFlightGoesOn("covered");
    desktop.Uncover();
    ASSERT_TRUE(FramesUntilSeen(true)) << "the window never heard that it was uncovered";
    ExpectTheNewestPageOnTheScreen(before, "uncovered");
}

TEST_F(CoveredWindow, MinimisedItPresentsNothingAndRestoredItShowsTheNewestPage) {
    const std::vector<uint32_t> before = game->platform.shownPixels();
    desktop.Minimise(xWindow);
    ASSERT_TRUE(FramesUntilSeen(false)) << "the window never heard that it was minimised";
    ExpectNothingPresentedWhileTheFlightGoesOn("minimised");
    desktop.Restore(xWindow);
    ASSERT_TRUE(FramesUntilSeen(true)) << "the window never heard that it was restored";
    ExpectTheNewestPageOnTheScreen(before, "restored");
}

// Covered from its sixth page on, the recording's pages go on undrawn; its last page, held on show
// until the script's clock runs out, reaches the screen once the window is uncovered meanwhile.
TEST_F(CoveredPlayback, ThePagesGoOnUndrawnAndTheLastOneHeldIsShownOnceUncovered) {
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) std::filesystem::copy_file(DataPath(name), name);
    const std::string script = "tick 0.05\nframes 3\ndown 1E\nframes 27\nclock 3\n";
    const std::vector<Pixels> pages = HeadlessPages(script);
    ASSERT_EQ(pages.size(), 30u);
    WatchedPlayback window(false, settings);
    ASSERT_TRUE(window.HasDisplay()) << window.FailureReason();
    const unsigned long xWindow = desktop.WindowTitled(kTitle);
    ASSERT_NE(xWindow, 0u) << "openbox lists no window of the recording";
    std::optional<uint64_t> presentsCovered;
    uint64_t presentsAtLastPage = 0;
    size_t unseenFlips = 0, differing = 0;
    std::thread uncover;
    window.atFlip = [&](size_t flips) {
        if (flips == 5) desktop.Cover();
        if (!window.window()->Seen() && !presentsCovered) presentsCovered = window.window()->presents();
        unseenFlips += !window.window()->Seen();
        if (flips != pages.size()) return;
        presentsAtLastPage = window.window()->presents();
        // The last page is held for two seconds: uncovered within them, it is on the screen at once.
        uncover = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            desktop.Uncover();
            differing = PixelsNotOfThePage(desktop, xWindow, pages.back(), kPageH / 2);
            for (int i = 0; i < 40 && differing != 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
                differing = PixelsNotOfThePage(desktop, xWindow, pages.back(), kPageH / 2);
            }
        });
    };
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(PlayWithSeeks(in, window, HeadlessOptions{}, out, err), 0) << err.str();
    if (uncover.joinable()) uncover.join();
    ASSERT_TRUE(presentsCovered) << "the window never heard that it was covered";
    EXPECT_GE(unseenFlips, 10u) << "pages shown while covered";
    EXPECT_EQ(presentsAtLastPage, *presentsCovered) << "presents while covered";
    EXPECT_EQ(differing, 0u) << "pixels on the screen, above the player's bar, that are not the last page's";
}

}  // namespace vyrex
