// The generated code-page-437 glyph table: the blank cells and the full block where the PC had them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rom_font.h"

namespace vyrex {

namespace {

bool Blank(int code) {
    return std::all_of(kFont8x16 + code * kFontHeight, kFont8x16 + (code + 1) * kFontHeight,
                       [](uint8_t row) { return row == 0; });
}

TEST(Font, OnlyCodesZeroSpaceAndTheLastAreBlank) {
    for (int code = 0; code < kFontGlyphs; ++code)
        EXPECT_EQ(Blank(code), code == 0 || code == 32 || code == 255) << "code " << code;
}

TEST(Font, Code219IsTheFullBlockAndGlyphsDiffer) {
    EXPECT_TRUE(std::all_of(kFont8x16 + 219 * kFontHeight, kFont8x16 + 220 * kFontHeight,
                            [](uint8_t row) { return row == 0xFF; }));
    // A mapping slip (a code given its neighbour's character) shows up as two equal glyphs.
    for (const auto& [a, b] : {std::pair{1, 2}, {'A', 'B'}, {176, 177}, {224, 225}, {127, 30}})
        EXPECT_FALSE(
            std::equal(kFont8x16 + a * kFontHeight, kFont8x16 + (a + 1) * kFontHeight, kFont8x16 + b * kFontHeight))
            << a << " and " << b;
}

}  // namespace

}  // namespace vyrex
