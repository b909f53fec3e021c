// Where the window opens on the displays there are, held to what they hold, and what of its place
// is remembered at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"

namespace vyrex {

namespace {

// A laptop's screen with a panel along its top, and a larger display to its right.
const std::vector<DisplayArea> kDesk = {
    {{0, 0, 1600, 1000}, {0, 30, 1600, 970}},
    {{1600, 0, 1920, 1080}, {1600, 0, 1920, 1080}},
};

// By default no position is asked for, which is not the same as asking for {0, 0}, and the display
// is the first.
WindowSettings Asked(int width, int height, std::optional<WindowPosition> position = std::nullopt, int display = 0) {
    WindowSettings s;
    s.width = width;
    s.height = height;
    s.position = position;
    s.display = display;
    return s;
}

}  // namespace

TEST(WindowPlace, TheWindowOpensWhollyOnADisplayAndNoLargerThanItHolds) {
    struct Case {
        const char* what;
        WindowSettings asked;
        WindowPlace opens;
    };
    // Sums behind the places: twice the page would be 1200 high, more than the 970 usable, so 800
    // x 600 opens at x (1600 - 800) / 2 = 400, y 30 + (970 - 600) / 2 = 215. At x 1500 a 1200 wide
    // window has 100 columns on the first display and 1100 on the second, so it moves to x 1600.
    // At {1000, 500} most is still on the first, and it is pushed back to 1600 - 1000 = 600 and
    // 1000 - 800 = 200.
    const Case cases[] = {
        {"no size: the largest multiple with room, centred in the usable area", Asked(0, 0), {800, 600, {400, 215}, 0}},
        {"a size too large for the display", Asked(16384, 16384), {1600, 970, {0, 30}, 0}},
        {"a size too large one way", Asked(2000, 500), {1600, 500, {0, 265}, 0}},
        {"a place on the display", Asked(1000, 750, WindowPosition{100, 60}), {1000, 750, {100, 60}, 0}},
        {"a place across the edge: to the display that holds most",
         Asked(1200, 900, WindowPosition{1500, 100}),
         {1200, 900, {1600, 100}, 1}},
        {"a place partly off the screen", Asked(1000, 800, WindowPosition{1000, 500}), {1000, 800, {600, 200}, 0}},
        {"a place under the panel", Asked(1000, 800, WindowPosition{50, 0}), {1000, 800, {50, 30}, 0}},
        {"a place on no display: centred on the chosen one",
         Asked(1200, 900, WindowPosition{-5000, -5000}, 1),
         {1200, 900, {1960, 90}, 1}},
        {"a display no longer there", Asked(800, 600, std::nullopt, 5), {800, 600, {400, 215}, 0}},
        {"the least size, centred", Asked(320, 240), {320, 240, {640, 395}, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOnDisplays(c.asked, kDesk), c.opens) << c.what;

    // On a display smaller than 320 x 240 the least size wins, and the window is larger than its
    // display.
    const std::vector<DisplayArea> tiny = {{{0, 0, 300, 200}, {0, 0, 300, 200}}};
    EXPECT_EQ(PlaceOnDisplays(Asked(640, 480, WindowPosition{0, 0}), tiny), (WindowPlace{320, 240, {0, 0}, 0}));
    // With no displays to hold it to, the request comes back as it was.
    EXPECT_EQ(PlaceOnDisplays(Asked(640, 480, WindowPosition{7, 8}), {}), (WindowPlace{640, 480, {7, 8}, 0}));
}

TEST(WindowPlace, OnlyWhatThePlayerChangedSinceTheWindowOpenedIsRemembered) {
    // Size and position both differ from what was opened, so a held value copied back by mistake
    // would show.
    WindowSettings started = Asked(16384, 16384, WindowPosition{-5000, -5000});
    const WindowPlace opened{1600, 970, {0, 30}, 0, false};
    EXPECT_TRUE(SettingsAtExit(started, opened, opened) == started) << "what was held stays the player's choice";

    WindowPlace moved = opened;
    moved.position = {10, 40};
    moved.fullscreen = true;
    const WindowSettings atExit = SettingsAtExit(started, opened, moved);
    EXPECT_EQ(atExit.position, (WindowPosition{10, 40}));
    EXPECT_TRUE(atExit.fullscreen);
    // The size did not change after opening, so the 16384 asked for is kept, not the 1600 it was
    // held to.
    EXPECT_EQ(atExit.width, 16384);

    WindowPlace resized = opened;
    // Below the 320 that placing allows: a changed size is remembered as it is, and not held to
    // the least size here.
    resized.width = 300;
    resized.height = 200;
    EXPECT_EQ(SettingsAtExit(started, opened, resized).width, 300);
}

}  // namespace vyrex
