// A picture of video memory as the canvas's RGBA bytes: each row from its own line, through the colour table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/web/rgba_picture.h"

namespace vyrex {

namespace {

TEST(RgbaPicture, EachPixelIsItsColoursLightAndOpaqueRowsLoseTheirPadding) {
    ColourTable colours{};
    colours[1] = {63, 0, 0};
    colours[2] = {0, 32, 1};
    colours[255] = {63, 63, 63};
    // Two rows of three pixels in lines of five bytes; the last two bytes of each line are not shown.
    const std::vector<uint8_t> memory = {1, 2, 255, 9, 9, 0, 255, 1, 9, 9};
    std::vector<uint8_t> rgba;
    ToRgba({memory.data(), 3, 2, 5, &colours}, rgba);
    const std::vector<uint8_t> expected = {
        255, 0, 0, 255,  0, 130, 4, 255,    255, 255, 255, 255,
        0, 0, 0, 255,    255, 255, 255, 255, 255, 0, 0, 255,
    };
    EXPECT_EQ(rgba, expected);
}

TEST(RgbaPicture, NoPictureGivesNoBytes) {
    ColourTable colours{};
    const uint8_t pixel = 0;
    std::vector<uint8_t> rgba(12, 7);
    ToRgba({}, rgba);
    EXPECT_TRUE(rgba.empty());
    rgba.assign(12, 7);
    ToRgba({&pixel, 0, 1, 1, &colours}, rgba);
    EXPECT_TRUE(rgba.empty());
}

}  // namespace

}  // namespace vyrex
