// vyrex --play's player on an offscreen display with pushed keys: a seek shows what a straight
// replay shows at that frame, pause and step hold the game's pages, the speed paces them, and
// the bar is only ever in the presented copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/window/playback.h"
#include "platform/sdl/player_bar.h"
#include "platform/sdl/sdl_playback_host.h"
#include "pushed_events.h"
#include "support/test_support.h"
#include "watched_playback.h"

namespace vyrex {

namespace {

// 83 frames an eighth of a second apart (exact in binary, so every clock compares exactly):
// thrust, then a turn, so that the pages differ.
constexpr const char* kFlight =
    "tick 0.125\nframes 3\ndown 1E\nframes 30\nup 1E\ndown 4B\nframes 30\nup 4B\nframes 20\n";
constexpr size_t kFlightFrames = 83;

class PlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    PlayerTest() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"})
            std::filesystem::copy_file(DataPath(name), name);
    }

    int Play(WatchedPlayback& window, const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = PlayWithSeeks(in, window, HeadlessOptions{}, out, err);
        EXPECT_EQ(err.str(), "");
        return status;
    }

    // The shown pages from index from on are the headless pages from first on, to the end.
    static void ShowsFrom(const WatchedPlayback& window, size_t from, const std::vector<Pixels>& pages, size_t first) {
        ASSERT_EQ(window.shown.size() - from, pages.size() - first);
        for (size_t i = from; i < window.shown.size(); ++i)
            ASSERT_EQ(window.shown[i], pages[first + i - from]) << "shown page " << i;
    }

    ScratchFolder folder;
};

Uint32 PushSpace(Uint32, void*) {
    Press(SDL_SCANCODE_SPACE, " ");
    return 0;
}

}  // namespace

// Right at the page of 0.625 s seeks to 5.625 s, the page of frame 45; Left back to 0.625 s;
// Home to the start, the welcome again and frame 0.
TEST_F(PlayerTest, ASeekShowsThePagesOfAStraightReplayFromItsFrameOn) {
    const std::vector<Pixels> pages = HeadlessPages(kFlight);
    ASSERT_EQ(pages.size(), kFlightFrames);
    ASSERT_NE(pages[10], pages[60]) << "the flight moves the picture";
    struct Seek {
        SDL_Scancode key;
        size_t firstShown;  // the frame shown right after the seek
    };
    for (const Seek& seek : {Seek{SDL_SCANCODE_RIGHT, 45}, Seek{SDL_SCANCODE_HOME, 0}}) {
        WatchedPlayback window(true);
        ASSERT_TRUE(window.HasDisplay()) << window.FailureReason();
        window.atFlip = [&](size_t flips) {
            if (flips == 5) Press(seek.key);
        };
        ASSERT_EQ(Play(window, kFlight), 0);
        // The key is taken at the next flip, whose page is still shown.
        for (size_t i = 0; i < 6; ++i) ASSERT_EQ(window.shown[i], pages[i]) << "before the seek: " << i;
        ShowsFrom(window, 6, pages, seek.firstShown);
    }
    WatchedPlayback window(true);
    window.atFlip = [](size_t flips) {
        if (flips == 60) Press(SDL_SCANCODE_LEFT);
    };
    ASSERT_EQ(Play(window, kFlight), 0);
    ShowsFrom(window, 61, pages, 20);
}

// Space at the fourth page pauses; two steps show the next two pages at once, and the sixth is
// held until the last Space, a second later. The watcher sees a page when its flip is over, after
// any pause on it. The pages are the game's, whatever the pause.
TEST_F(PlayerTest, PauseHoldsThePageAndAStepShowsOneFrameMore) {
    const std::vector<Pixels> pages = HeadlessPages(kFlight);
    WatchedPlayback window(true);
    SDL_TimerID timer = 0;
    window.atFlip = [&](size_t flips) {
        if (flips != 3) return;
        Press(SDL_SCANCODE_SPACE, " ");
        Press(SDL_SCANCODE_PERIOD, ".");
        Press(SDL_SCANCODE_PERIOD, ".");
        timer = SDL_AddTimer(1000, PushSpace, nullptr);
    };
    ASSERT_EQ(Play(window, kFlight), 0);
    SDL_RemoveTimer(timer);
    ShowsFrom(window, 0, pages, 0);
    EXPECT_LT(window.shownAt[4] - window.shownAt[2], 0.9) << "the steps do not wait for the Space";
    EXPECT_GE(window.shownAt[5] - window.shownAt[2], 1.0) << "the pause holds until the Space";
}

// Two presses of - play at a quarter of the speed: no page before four times its clock.
TEST_F(PlayerTest, SlowMotionShowsEachPageNoSoonerThanItsSlowedClock) {
    WatchedPlayback window(false);
    Press(SDL_SCANCODE_MINUS, "-");
    Press(SDL_SCANCODE_MINUS, "-");
    ASSERT_EQ(Play(window, "tick 0.05\nframes 6\n"), 0);
    ASSERT_EQ(window.shownAt.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_GE(window.shownAt[i], 4 * 0.05 * static_cast<double>(i)) << "frame " << i;
}

TEST_F(PlayerTest, TheBarIsDrawnOnlyOverTheCopyTheWindowPresents) {
    WatchedPlayback window(true);
    std::vector<Pixels> presented;
    window.atFlip = [&](size_t) { presented.push_back(window.presentedPixels()); };
    ASSERT_EQ(Play(window, kFlight), 0);
    ShowsFrom(window, 0, HeadlessPages(kFlight), 0);
    const size_t width = 800, barTop = 600 - 24;
    ASSERT_EQ(presented[40].size(), width * 600);
    EXPECT_TRUE(std::equal(presented[40].begin(), presented[40].begin() + barTop * width, window.shown[40].begin()));
    EXPECT_FALSE(std::equal(presented[40].begin() + barTop * width, presented[40].end(),
                            window.shown[40].begin() + barTop * width));
}

// T, taken at the twelfth page, hands the flight over: the player thrusts, turns and leaves. The
// recording holds the twelve frames played and the player's own, and vyrex-headless replays it to the very
// pages the window showed (the page taken over is shown again as the flight is handed over).
TEST_F(PlayerTest, ATakenOverFlightIsRecordedAsOneFlightThatReplaysToThePagesShown) {
    WatchedPlayback window(true);
    window.atFlip = [](size_t flips) {
        if (flips == 11) Press(SDL_SCANCODE_T, "t");
        if (flips == 15) PushKey(SDL_SCANCODE_A, true);
        if (flips == 30) PushKey(SDL_SCANCODE_A, false);
        if (flips == 32) PushKey(SDL_SCANCODE_LEFT, true);
        if (flips == 40) Press(SDL_SCANCODE_ESCAPE);
    };
    std::istringstream in(kFlight);
    std::ostringstream out, err;
    const int status = PlayWithSeeks(in, window, HeadlessOptions{}, out, err, {},
                                     [] { return std::make_unique<std::ofstream>("taken.vxs", std::ios::binary); });
    ASSERT_EQ(status, 0) << err.str();
    PushKey(SDL_SCANCODE_LEFT, false);
    std::ifstream file("taken.vxs", std::ios::binary);
    std::ostringstream recorded;
    recorded << file.rdbuf();
    EXPECT_EQ(recorded.str().rfind("tick 0.125\nframes 3\ndown 1E\nframes 9\n# a session of vyrex", 0), 0u)
        << recorded.str();
    const std::vector<Pixels> replayed = HeadlessPages(recorded.str());
    ASSERT_GT(window.shown.size(), 40u);
    std::vector<Pixels> flown(window.shown.begin(), window.shown.begin() + 12);
    flown.insert(flown.end(), window.shown.begin() + 13, window.shown.end());
    // The frame Escape ends shows no page of its own: the replay's shot after it is the last page again.
    ASSERT_EQ(replayed.size(), flown.size() + 1);
    EXPECT_EQ(replayed.back(), flown.back());
    for (size_t i = 0; i < flown.size(); ++i) ASSERT_EQ(replayed[i], flown[i]) << "page " << i;
    EXPECT_NE(flown[20], flown[38]) << "the player's thrust and turn move the picture";
}

TEST(PlayerKeyOf, TheWindowsKeysAreThePlayersOnEveryLayoutAndKeypad) {
    const std::vector<std::pair<SDL_Scancode, std::optional<PlayerKey>>> keys = {
        {SDL_SCANCODE_SPACE, PlayerKey::Pause},   {SDL_SCANCODE_PERIOD, PlayerKey::Step},
        {SDL_SCANCODE_MINUS, PlayerKey::Slower},  {SDL_SCANCODE_KP_MINUS, PlayerKey::Slower},
        {SDL_SCANCODE_EQUALS, PlayerKey::Faster}, {SDL_SCANCODE_KP_PLUS, PlayerKey::Faster},
        {SDL_SCANCODE_LEFT, PlayerKey::Back},     {SDL_SCANCODE_RIGHT, PlayerKey::Forward},
        {SDL_SCANCODE_HOME, PlayerKey::Restart},  {SDL_SCANCODE_A, std::nullopt},
        {SDL_SCANCODE_T, std::nullopt},
    };
    for (const auto& [scancode, key] : keys) EXPECT_EQ(PlayerKeyOf(scancode), key) << SDL_GetScancodeName(scancode);
}

TEST(PlayerBar, SaysTheTimeTheLengthTheSpeedAndThePauseAndAClickFindsItsPart) {
    EXPECT_EQ(PlayerBarTime({.seconds = 65.28, .length = 600}), "1:05.2 / 10:00.0");
    EXPECT_EQ(PlayerBarMode({}), "");
    EXPECT_EQ(PlayerBarMode({.speed = 0.25, .paused = true}), "x0.25 paused");
    EXPECT_EQ(PlayerBarMode({.paused = true}), "paused");
    const PixelRect track = PlayerBarTrack(800, 600);
    EXPECT_EQ(PartOfBarAt(track.x, 590, 800, 600), 0.0);
    EXPECT_EQ(PartOfBarAt(track.x + track.w, 590, 800, 600), 1.0);
    EXPECT_EQ(PartOfBarAt(track.x + track.w / 2, 600 - 24, 800, 600), 0.5);
    EXPECT_EQ(PartOfBarAt(track.x + 1, 600 - 25, 800, 600), std::nullopt) << "above the bar's band";
    EXPECT_EQ(PartOfBarAt(track.x - 1, 590, 800, 600), std::nullopt) << "on the words";
}

}  // namespace vyrex
