// The light a colour register's six bits give, and a page shown through its colour table as the
// window and the web page take it: the same light, each in its own layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/shown_colours.h"

namespace vyrex {

namespace {

TEST(ShownColours, SixBitLevelsBecomeTheNearestEightBitLevelsOpaque) {
    struct Case {
        uint8_t level, light;
    };
    const Case cases[] = {{0, 0},    {1, 4},    {2, 8},  {31, 125},  {32, 130},
                          {62, 251}, {63, 255}, {64, 0}, {100, 146}, {255, 255}};
    for (const Case& c : cases) {
        ColourTable colours{};
        colours[7] = {c.level, 0, c.level};
        const uint32_t shown = ShownColours(colours)[7];
        EXPECT_EQ(shown, 0xFF000000u | (uint32_t{c.light} << 16) | c.light) << int(c.level);
    }
}

// Two rows of three pixels in lines of five bytes; the last two bytes of each line are not shown.
struct SmallPage {
    SmallPage() {
        colours[1] = {63, 0, 0};
        colours[2] = {0, 32, 1};
        colours[255] = {63, 63, 63};
    }
    FrameView view() const { return {memory.data(), 3, 2, 5, &colours}; }
    ColourTable colours{};
    std::vector<uint8_t> memory = {1, 2, 255, 9, 9, 0, 255, 1, 9, 9};
};

TEST(ShownPixels, TheWindowGetsWordsOfAlphaRedGreenBlueRowsWithoutTheirPadding) {
    const SmallPage page;
    std::vector<uint32_t> pixels;
    ShownPixels(page.view(), PixelLayout::Argb, pixels);
    const std::vector<uint32_t> expected = {0xFFFF0000u, 0xFF008204u, 0xFFFFFFFFu,
                                            0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u};
    EXPECT_EQ(pixels, expected);
}

TEST(ShownPixels, TheCanvasGetsTheSameLightAsRedGreenBlueOpaqueBytes) {
    const SmallPage page;
    std::vector<uint32_t> pixels;
    ShownPixels(page.view(), PixelLayout::RgbaBytes, pixels);
    std::vector<uint8_t> bytes(pixels.size() * 4);
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    const std::vector<uint8_t> expected = {
        255, 0, 0, 255, 0, 130, 4, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255,
    };
    EXPECT_EQ(bytes, expected);
}

TEST(ShownPixels, NoPageGivesNoPixels) {
    ColourTable colours{};
    const uint8_t pixel = 0;
    const FrameView empties[] = {FrameView{}, FrameView{&pixel, 0, 1, 1, &colours},
                                 FrameView{&pixel, 1, 1, 1, nullptr}};
    for (const FrameView& empty : empties) {
        std::vector<uint32_t> pixels(3, 7);
        ShownPixels(empty, PixelLayout::Argb, pixels);
        EXPECT_TRUE(pixels.empty());
    }
}

}  // namespace

}  // namespace vyrex
