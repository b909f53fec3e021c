// The picture as the window shows it at 1000 x 750 in each scaling mode: sharp keeps a one-pixel
// line within two output pixels, integer shows it whole at 1x with borders, nearest never blends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

namespace {

constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
// A window 1.25 times the page, which the offscreen display of 1024 x 768 holds.
constexpr int kW = 1000, kH = 750;
// Where the two lines of the page cross in the window, give or take the smoothing.
constexpr int kCrossX = 401 * kW / 800, kCrossY = 301 * kH / 600;
constexpr int kBorderX = (kW - 800) / 2, kBorderY = (kH - 600) / 2;

// The page: black, with a one-pixel white line down column 401 and across row 301.
std::vector<uint32_t> Crosshair() {
    std::vector<uint32_t> page(800u * 600u, kBlack);
    for (size_t y = 0; y < 600; ++y) page[y * 800 + 401] = kWhite;
    for (size_t x = 0; x < 800; ++x) page[301 * 800 + x] = kWhite;
    return page;
}

struct Shown {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    PixelRect picture;
    uint32_t at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // How many pixels of row y (or of column x), away from the other line, are lit.
    int LitInRow(int y) const {
        int lit = 0;
        for (int x = picture.x; x < picture.x + picture.w; ++x) lit += at(x, y) != kBlack;
        return lit;
    }
    int LitInColumn(int x) const {
        int lit = 0;
        for (int y = picture.y; y < picture.y + picture.h; ++y) lit += at(x, y) != kBlack;
        return lit;
    }
};

Shown ShowInTheWindow(Scaling scaling) {
    EXPECT_EQ(setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    WindowSettings settings;
    settings.width = kW;
    settings.height = kH;
    settings.scaling = scaling;
    Shown shown;
    {
        SdlWindow window(settings);
        EXPECT_TRUE(window.ok()) << window.error();
        window.Show(Crosshair(), 800, 600);
        shown.pixels = window.Snapshot(shown.width, shown.height);
        shown.picture = window.PictureRect();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace

TEST(WindowScaling, SharpDrawsAOnePixelLineAtMostTwoPixelsWideAtAnySpot) {
    const Shown s = ShowInTheWindow(Scaling::Sharp);
    ASSERT_EQ(s.width, kW);
    ASSERT_EQ(s.height, kH);
    EXPECT_EQ(s.picture, (PixelRect{0, 0, kW, kH}));
    for (int y = 0; y < kH; y += 7) {
        if (std::abs(y - kCrossY) <= 8) continue;  // where the lines cross
        const int lit = s.LitInRow(y);
        EXPECT_GE(lit, 1) << "row " << y;
        EXPECT_LE(lit, 2) << "row " << y;
    }
    for (int x = 0; x < kW; x += 7) {
        if (std::abs(x - kCrossX) <= 8) continue;
        const int lit = s.LitInColumn(x);
        EXPECT_GE(lit, 1) << "column " << x;
        EXPECT_LE(lit, 2) << "column " << x;
    }
}

TEST(WindowScaling, IntegerShowsTheWholeMultipleCentredWithBlackBorders) {
    const Shown s = ShowInTheWindow(Scaling::Integer);
    ASSERT_EQ(s.width, kW);
    EXPECT_EQ(s.picture, (PixelRect{kBorderX, kBorderY, 800, 600}));
    EXPECT_EQ(s.at(kBorderX + 401, kBorderY + 10), kWhite);
    EXPECT_EQ(s.at(kBorderX + 400, kBorderY + 10), kBlack);
    EXPECT_EQ(s.at(kBorderX + 402, kBorderY + 10), kBlack);
    EXPECT_EQ(s.LitInRow(kBorderY + 10), 1);
    EXPECT_EQ(s.LitInColumn(kBorderX + 10), 1);
    // The line stops at the picture's edge: the borders stay black.
    EXPECT_EQ(s.at(kBorderX + 401, kBorderY - 1), kBlack);
    EXPECT_EQ(s.at(kBorderX - 1, kBorderY + 301), kBlack);
    EXPECT_EQ(s.at(kBorderX + 800, kBorderY + 301), kBlack);
}

TEST(WindowScaling, NearestFillsTheAreaWithoutBlendingAColour) {
    const Shown s = ShowInTheWindow(Scaling::Nearest);
    ASSERT_EQ(s.width, kW);
    EXPECT_EQ(s.picture, (PixelRect{0, 0, kW, kH}));
    std::set<uint32_t> colours(s.pixels.begin(), s.pixels.end());
    EXPECT_EQ(colours, (std::set<uint32_t>{kBlack, kWhite}));
    for (int y = 0; y < kH; y += 11) {
        if (std::abs(y - kCrossY) <= 8) continue;
        const int lit = s.LitInRow(y);
        EXPECT_TRUE(lit == 1 || lit == 2) << "row " << y << ": " << lit;
    }
}

}  // namespace vyrex
