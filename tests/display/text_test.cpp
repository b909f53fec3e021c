// Text in the 8 x 16 font: opaque and transparent cells, clipping, codes painted as glyphs.
#include "display_fixture.h"

#include "display/primitives.h"
#include "display/text.h"
#include "platform/rom_font.h"

namespace vyrex {

namespace {

constexpr uint8_t kUnder = 9;  // what lies under the text before it is drawn

bool GlyphBit(uint8_t code, int row, int column) {
    return (kFont8x16[code * kFontHeight + row] & (0x80 >> column)) != 0;
}

class TextOnPage : public Display800x600 {
protected:
    void SetUp() override {
        Display800x600::SetUp();
        ClearPage(video(), kUnder);
    }
    // Checks every pixel of the cells from (x, y): `set` for glyph pixels, `clear` for the others;
    // returns how many of them the text changed.
    size_t ExpectCells(int x, int y, const std::string& text, int set, int clear) {
        size_t changed = 0;
        for (size_t i = 0; i < text.size(); ++i)
            for (int row = 0; row < 16; ++row)
                for (int column = 0; column < 8; ++column) {
                    const int expected = GlyphBit(uint8_t(text[i]), row, column) ? set : clear;
                    EXPECT_EQ(PagePixel(0, x + int(i) * 8 + column, y + row), expected)
                        << "char " << i << " row " << row << " column " << column;
                    if (expected != kUnder) ++changed;
                }
        return changed;
    }
    // Pixels of page 0 that no longer hold what lay under the text.
    size_t Changed() {
        return size_t(std::count_if(video().memory.begin(), video().memory.begin() + 480000,
                                    [](uint8_t b) { return b != kUnder; }));
    }
};

TEST_F(TextOnPage, ColoursChooseWhatEachCellPaints) {
    const struct {
        int32_t foreground, background;
        int set, clear;
    } cases[] = {
        {28, 0, 28, 0},
        {28, kTransparent, 28, kUnder},
        {kTransparent, 0, kUnder, 0},
        {-2, 300, kUnder, 300 & 0xFF},  // every negative colour is transparent in 8 bits
    };
    for (const auto& c : cases) {
        ClearPage(video(), kUnder);
        DrawText(video(), 100, 50, "AB", c.foreground, c.background);
        // Nothing outside the two cells changes.
        EXPECT_EQ(Changed(), ExpectCells(100, 50, "AB", c.set, c.clear)) << c.foreground << "/" << c.background;
    }
}

TEST_F(TextOnPage, ControlCodesAreGlyphsAndCodeZeroEndsTheString) {
    DrawText(video(), 0, 0, std::string("\r\nA\0B", 5), 28, 0);
    EXPECT_EQ(ExpectCells(0, 0, "\r\nA", 28, 0), 3u * 8u * 16u);
    EXPECT_EQ(Changed(), 3u * 8u * 16u);

    ClearPage(video(), kUnder);
    DrawText(video(), 0, 0, "", 28, 0);
    EXPECT_EQ(Changed(), 0u);
}

TEST_F(TextOnPage, TextIsCutAtTheEdgesWithoutWrapping) {
    DrawText(video(), 796, 0, "AA", 28, 0);
    EXPECT_EQ(Changed(), 4u * 16u);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(PagePixel(0, 796 + column, row), GlyphBit('A', row, column) ? 28 : 0);

    ClearPage(video(), kUnder);
    DrawText(video(), -4, 590, "A", 28, 0);
    EXPECT_EQ(Changed(), 4u * 10u);
    EXPECT_EQ(PagePixel(0, 0, 590), GlyphBit('A', 0, 4) ? 28 : 0);
}

TEST_F(TextOnPage, TextLandsInTheActivePage) {
    SetActivePage(video(), 1);
    DrawText(video(), 0, 0, "A", 5, 28);
    EXPECT_EQ(Changed(), 0u);
    EXPECT_EQ(PagePixel(1, 0, 0), 28);
}

}  // namespace

}  // namespace vyrex
