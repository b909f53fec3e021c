// Bresenham lines: the pixels of each case, the dash pattern and the per-pixel clip.
#include "display_fixture.h"

#include "display/primitives.h"

namespace vyrex {

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// The pixels in memory order, as PixelsSet lists them.
Pixels Sorted(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return pixels;
}

TEST_F(Display800x600, LinesDrawTheirBresenhamPixels) {
    const struct {
        int16_t x1, y1, x2, y2;
        uint16_t style;
        Pixels pixels;
    } cases[] = {
        {7, 9, 7, 9, 0xFFFF, {{7, 9}}},
        {7, 9, 7, 9, 0x7FFF, {}},
        {10, 10, 13, 11, 0xFFFF, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {0, 0, 3, 3, 0xFFFF, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {3, 0, 0, 3, 0xFFFF, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {20, 5, 20, 1, 0xFFFF, {{20, 1}, {20, 2}, {20, 3}, {20, 4}, {20, 5}}},
        {0, 0, 39, 0, 0x8000, {{0, 0}, {16, 0}, {32, 0}}},
        {0, 0, 7, 0, 0xAAAA, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}},
        {-5, 3, 5, 3, 0xFFFF, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        // The pattern turns on the clipped pixels too: -5, -3, -1 use up the first three bits.
        {-5, 3, 5, 3, 0xAAAA, {{1, 3}, {3, 3}, {5, 3}}},
        {797, 599, 802, 599, 0xFFFF, {{797, 599}, {798, 599}, {799, 599}}},
    };
    for (const auto& c : cases) {
        ClearPage(video(), 0);
        DrawLine(video(), c.x1, c.y1, c.x2, c.y2, 28, static_cast<int16_t>(c.style));
        EXPECT_EQ(PixelsSet(), Sorted(c.pixels)) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST_F(Display800x600, LinesWritesTheColourAndOnlyIntoTheActivePage) {
    SetActivePage(video(), 1);
    DrawLine(video(), 0, 0, 799, 599, 300, kSolidLine);
    EXPECT_EQ(ReadPixel(video(), 0, 0), 300 & 0xFF);
    EXPECT_EQ(ReadPixel(video(), 799, 599), 300 & 0xFF);
    EXPECT_TRUE(PixelsSet(0).empty());
    EXPECT_EQ(PixelsSet(1).size(), 800u);
}

TEST_F(Display800x600, EndsFarApartStillGiveTheStraightLineAcrossTheScreen) {
    DrawLine(video(), -20000, 300, 20000, 300, 5, kSolidLine);
    Pixels row;
    for (int x = 0; x < 800; ++x) row.emplace_back(x, 300);
    EXPECT_EQ(PixelsSet(), row);

    ClearPage(video(), 0);
    DrawLine(video(), -32000, -32000, 32000, 32000, 5, kSolidLine);
    Pixels diagonal;
    for (int i = 0; i < 600; ++i) diagonal.emplace_back(i, i);
    EXPECT_EQ(PixelsSet(), diagonal);
}

TEST_F(Display800x600, ReadPixelOutsideTheClipIsMinusOne) {
    DrawLine(video(), 0, 0, 799, 0, 28, kSolidLine);
    EXPECT_EQ(ReadPixel(video(), 799, 0), 28);
    EXPECT_EQ(ReadPixel(video(), 0, 1), 0);
    for (const auto& [x, y] : Pixels{{800, 0}, {0, -1}, {-1, 0}, {0, 600}, {-32768, 32767}})
        EXPECT_EQ(ReadPixel(video(), int16_t(x), int16_t(y)), -1) << x << "," << y;
}

}  // namespace

}  // namespace vyrex
