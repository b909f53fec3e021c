// The page's sharp scaling on the CPU: the picture nearest-scaled to a whole multiple and blended down, lines kept whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/web/sharp_scaling.h"

namespace vyrex {

namespace {

constexpr uint8_t kWhite = 15;
constexpr uint8_t kGround = 2;

// Black with white at colour 15 and a ground of red 100 at colour 2, opaque, as the canvas takes
// it (red, green, blue, alpha bytes).
std::vector<uint32_t> Colours() {
    std::vector<uint32_t> colours(256, 0xFF000000u);
    colours[kWhite] = 0xFFFFFFFFu;
    colours[kGround] = 0xFF203064u;
    return colours;
}

int Red(uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

struct Page {
    Page(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), 0) {}
    FrameView view() const { return {pixels.data(), width, height, width, nullptr}; }
    void Set(int x, int y, uint8_t colour = kWhite) { pixels[static_cast<size_t>(y * width + x)] = colour; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    int width, height;
    std::vector<uint8_t> pixels;
};

// The picture made the multiple's size by nearest neighbour, then each output pixel the linear
// blend at its centre, in doubles: the two steps as the browser's own scaling takes them.
double Reference(const Page& page, const std::vector<uint32_t>& colours, int outW, int outH, int x, int y) {
    const int m = std::max({1, (outW + page.width - 1) / page.width, (outH + page.height - 1) / page.height});
    auto light = [&](int bx, int by) {
        bx = std::clamp(bx, 0, page.width * m - 1);
        by = std::clamp(by, 0, page.height * m - 1);
        return static_cast<double>(Red(colours[page.At(bx / m, by / m)]));
    };
    const double px = (x + 0.5) * page.width * m / outW - 0.5, py = (y + 0.5) * page.height * m / outH - 0.5;
    const double fx = px - std::floor(px), fy = py - std::floor(py);
    const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
    return (light(ix, iy) * (1 - fx) + light(ix + 1, iy) * fx) * (1 - fy) +
           (light(ix, iy + 1) * (1 - fx) + light(ix + 1, iy + 1) * fx) * fy;
}

// Lines on black: upright, across, a diagonal.
Page Lines() {
    Page page(80, 60);
    for (int y = 5; y < 55; ++y) page.Set(40, y);
    for (int x = 3; x < 70; ++x) page.Set(x, 20);
    for (int i = 0; i < 40; ++i) page.Set(10 + i, 15 + i);
    return page;
}

// A banked flight's tilted horizon, ground below, with single pixels either side of each eight
// and at the row's ends, where the runs of one colour begin and end.
Page Horizon() {
    Page page(83, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 83; ++x)
            if (y > 10 + x / 2) page.Set(x, y, kGround);
    for (int y = 3; y < 60; y += 7)
        for (const int x : {0, 7, 8, 15, 16, 40, 82}) page.Set(x, y);
    return page;
}

// Every pixel any of three colours.
Page Noise() {
    Page page(64, 48);
    std::mt19937 random(22);
    for (uint8_t& pixel : page.pixels) pixel = std::array<uint8_t, 3>{0, kGround, kWhite}[random() % 3];
    return page;
}

}  // namespace

TEST(SharpScaler, GivesWhatNearestToTheMultipleThenOneLinearStepGivesAtEverySize) {
    const std::vector<uint32_t> colours = Colours();
    // 1:1, whole multiples, the 1280 x 800 screen's 1.33, a wide and a shrunken box, half size.
    const int boxes[][2] = {{80, 60}, {160, 120}, {240, 180}, {107, 80}, {144, 108}, {50, 37}, {40, 30}, {97, 60}};
    for (const auto& [name, page] : {std::pair{"lines", Lines()}, {"horizon", Horizon()}, {"noise", Noise()}}) {
        SharpScaler scaler;
        for (const auto& box : boxes) {
            const std::string what = std::string(name) + " at " + std::to_string(box[0]) + "x" + std::to_string(box[1]);
            std::vector<uint32_t> out;
            scaler.Scale(page.view(), colours.data(), box[0], box[1], nullptr, out);
            ASSERT_EQ(out.size(), static_cast<size_t>(box[0] * box[1])) << what;
            int worst = 0;
            for (int y = 0; y < box[1]; ++y) {
                for (int x = 0; x < box[0]; ++x) {
                    const uint32_t pixel = out[static_cast<size_t>(y * box[0] + x)];
                    EXPECT_EQ(pixel >> 24, 0xFFu) << what;
                    const double expected = Reference(page, colours, box[0], box[1], x, y);
                    worst = std::max(worst, std::abs(Red(pixel) - static_cast<int>(std::lround(expected))));
                }
            }
            EXPECT_LE(worst, 1) << what << ": the largest difference from the two steps";
        }
    }
}

TEST(SharpScaler, AOnePixelLineStaysUnbrokenAndAtMostTwoPixelsWideFromHalfSizeUp) {
    Page page(800, 600);
    for (int y = 380; y <= 590; ++y) page.Set(100, y);
    const std::vector<uint32_t> colours = Colours();
    SharpScaler scaler;
    for (const auto& box : {std::pair{1067, 800}, {1440, 1080}, {800, 600}, {1600, 1200}, {400, 300}}) {
        std::vector<uint32_t> out;
        scaler.Scale(page.view(), colours.data(), box.first, box.second, nullptr, out);
        const double scale = box.second / 600.0;
        for (int y = static_cast<int>(381 * scale) + 1; y < static_cast<int>(590 * scale) - 1; ++y) {
            int lit = 0;
            for (int x = 0; x < box.first; ++x) lit += Red(out[static_cast<size_t>(y * box.first + x)]) > 25;
            EXPECT_GE(lit, 1) << box.first << "x" << box.second << " row " << y;
            EXPECT_LE(lit, 2) << box.first << "x" << box.second << " row " << y;
        }
    }
}

TEST(SharpScaler, FitsBoxesDownToHalfThePicture) {
    EXPECT_TRUE(SharpScaler::Fits(800, 600, 400, 300));
    EXPECT_TRUE(SharpScaler::Fits(800, 600, 3840, 2160));
    EXPECT_FALSE(SharpScaler::Fits(800, 600, 390, 293));
    EXPECT_FALSE(SharpScaler::Fits(800, 600, 400, 299));
    EXPECT_FALSE(SharpScaler::Fits(800, 600, 0, 0));
}

TEST(SharpScaler, ASecondPictureOfAnotherSizeIsScaledAfresh) {
    const std::vector<uint32_t> colours = Colours();
    SharpScaler scaler;
    Page small(4, 3), wide(8, 3);
    small.Set(1, 1);
    wide.Set(6, 2);
    std::vector<uint32_t> out;
    scaler.Scale(small.view(), colours.data(), 8, 6, nullptr, out);
    EXPECT_EQ(Red(out[3 * 8 + 2]), 255);
    scaler.Scale(wide.view(), colours.data(), 16, 6, nullptr, out);
    ASSERT_EQ(out.size(), 96u);
    EXPECT_EQ(Red(out[3 * 16 + 2]), 0);
    EXPECT_EQ(Red(out[5 * 16 + 12]), 255);
}

TEST(SharpScaler, OnlyTheRowsOfChangedPageRowsAreMadeAgainAndTheyGiveWhatAWholeScalingGives) {
    Page page(80, 60);
    for (int y = 5; y < 55; ++y) page.Set(40, y);
    std::vector<uint32_t> colours = Colours();
    SharpScaler scaler, fresh;
    std::vector<uint32_t> out, whole;
    EXPECT_EQ(scaler.Scale(page.view(), colours.data(), 107, 80, nullptr, out).end, 80);
    // The next frame moves the line in rows 30 to 39 alone.
    std::vector<bool> changed(60, false);
    for (int y = 30; y < 40; ++y) {
        page.Set(40, y, 0);
        page.Set(41, y);
        changed[static_cast<size_t>(y)] = true;
    }
    const SharpScaler::Rows made = scaler.Scale(page.view(), colours.data(), 107, 80, &changed, out);
    fresh.Scale(page.view(), colours.data(), 107, 80, nullptr, whole);
    EXPECT_EQ(out, whole);
    // Output rows 39 to 53 take page rows 29 to 40 (a third more, and a blend either side).
    EXPECT_GE(made.first, 38);
    EXPECT_LE(made.end, 55);
    // Nothing changed: nothing made. New colours: every row, whatever is marked.
    std::fill(changed.begin(), changed.end(), false);
    EXPECT_EQ(scaler.Scale(page.view(), colours.data(), 107, 80, &changed, out).end, 0);
    colours[0] = 0xFF102030u;
    EXPECT_EQ(scaler.Scale(page.view(), colours.data(), 107, 80, &changed, out).first, 0);
    fresh.Scale(page.view(), colours.data(), 107, 80, nullptr, whole);
    EXPECT_EQ(out, whole);
}

}  // namespace vyrex
