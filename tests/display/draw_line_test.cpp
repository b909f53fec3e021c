// Bresenham lines: the pixels of each case, the dash pattern and the per-pixel clip.
#include "display_fixture.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "display/primitives.h"

namespace vyrex {

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// The pixels in memory order, as PixelsSet lists them.
Pixels Sorted(Pixels pixels) {
    // Row first, then column, because PixelsSet walks the page that way and the two lists are
    // compared element by element.
    std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return pixels;
}

TEST_F(Display800x600, LinesDrawTheirBresenhamPixels) {
    // The top bit of the style decides the first pixel: 0x7FFF draws nothing on a one-pixel line,
    // and 0x8000 draws pixels 0, 16 and 32. For (10,10) to (13,11) the decision starts at 2*1 - 3
    // = -1 and runs through 1, -3 and -1, so y steps once, between x = 11 and x = 12.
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
        // PixelsSet reports whatever is not 0 on the page, so the pixels of the case before must
        // go first.
        ClearPage(video(), 0);
        DrawLine(video(), c.x1, c.y1, c.x2, c.y2, 28, static_cast<int16_t>(c.style));
        EXPECT_EQ(PixelsSet(), Sorted(c.pixels)) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST_F(Display800x600, LinesWritesTheColourAndOnlyIntoTheActivePage) {
    SetActivePage(video(), 1);
    DrawLine(video(), 0, 0, 799, 599, 300, kSolidLine);
    // A pixel is one byte here, so colour 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(ReadPixel(video(), 0, 0), 300 & 0xFF);
    EXPECT_EQ(ReadPixel(video(), 799, 599), 300 & 0xFF);
    EXPECT_TRUE(PixelsSet(0).empty());
    EXPECT_EQ(PixelsSet(1).size(), 800u);
}

TEST_F(Display800x600, EndsFarApartStillGiveTheStraightLineAcrossTheScreen) {
    // The ends are 40,000 apart, more than a 16-bit integer holds, so the distance has to be
    // worked out in a wider type.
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

// The line pixel by pixel, each drawn pixel a one-pixel span, which clips it and keeps it in memory:
// what DrawLine must give whichever way it writes.
void PlottedLine(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t colour, uint16_t pattern) {
    // The 16-bit ends are widened to int before the subtraction, so even the greatest distance,
    // 65,535, fits.
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool xMajor = dy < dx;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int sx = x1 > x2 ? -1 : 1, sy = y1 > y2 ? -1 : 1;
    // The sign tells whether the next step stays on the minor coordinate (negative) or moves both.
    // With equal distances it starts at major and never changes, which gives a pure diagonal.
    int decision = 2 * minor - major;
    int x = x1, y = y1;
    // Runs to major inclusive, so both ends are plotted and a line of length 0 still has one
    // pixel.
    for (int i = 0; i <= major; ++i) {
        const bool drawn = (pattern & 0x8000) != 0;
        // Turns the pattern left by one, the top bit coming back in at the bottom, so it repeats
        // every 16 pixels. This happens before clipping, so pixels outside the clip use up their
        // bits too.
        pattern = static_cast<uint16_t>(pattern << 1 | (drawn ? 1 : 0));
        if (drawn) FillSpan(video, int16_t(y), int16_t(x), int16_t(x), colour);
        if (decision < 0) {
            decision += 2 * minor;
            (xMajor ? x : y) += xMajor ? sx : sy;
        } else {
            decision += 2 * (minor - major);
            x += sx, y += sy;
        }
    }
}

// Lines inside the clip are written along their offsets, the rest pixel by pixel: at every clip, on
// a page whose lines run past the card's memory, in every dash, both give the same bytes.
TEST_F(Display800x600, EveryLineGivesThePixelsOfThePlottedForm) {
    // Right and bottom are exclusive. The small clip puts the borders in the middle of the
    // picture, and a first line of -50 puts the top of the page before the start of the memory.
    const struct {
        int16_t left, top, right, bottom, firstLine;
    } cards[] = {
        {0, 0, 800, 600, 0},     {0, 0, 800, 600, 600},     {100, 100, 121, 117, 0},
        {100, 100, 121, 117, 600}, {0, 0, 800, 600, 900},   {0, 0, 800, 600, 32000},
        {0, 0, 800, 600, -50},
    };
    std::vector<std::array<int16_t, 4>> lines;
    // Joins every pair of points on a 10 by 10 grid from 94 to 121 in steps of 3, a point with
    // itself included. The grid reaches past all four sides of the small clip, so lines lie inside
    // it, cross it and miss it.
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 100; ++b)
            lines.push_back({int16_t(94 + a % 10 * 3), int16_t(94 + a / 10 * 3), int16_t(94 + b % 10 * 3),
                             int16_t(94 + b / 10 * 3)});
    uint32_t seed = 12345;
    // A fixed seed gives the same lines on every run. next(880) lies between -40 and 839, so ends
    // fall up to 40 pixels outside the screen on either side.
    auto next = [&](int range) { return int16_t(int((seed = seed * 1103515245u + 12345u) >> 8) % range - 40); };
    for (int i = 0; i < 2000; ++i) lines.push_back({next(880), next(680), next(880), next(680)});
    const size_t bytes = video().memory.size();
    for (const auto& card : cards) {
        for (const uint16_t style : {uint16_t(0xFFFF), uint16_t(0xF0F0), uint16_t(0x8001)}) {
            video().clipLeft = card.left, video().clipTop = card.top;
            video().clipRight = card.right, video().clipBottom = card.bottom;
            // Set directly, since several of these first lines are not the start of a page.
            video().activeFirstLine = card.firstLine;
            std::vector<uint8_t> memories[2];
            for (int form = 0; form < 2; ++form) {
                // Both forms start from the same cleared memory; otherwise the second would be
                // drawn over the first.
                video().memory.assign(bytes, 0);
                for (size_t i = 0; i < lines.size(); ++i) {
                    const auto& l = lines[i];
                    // Runs from 1 to 255 and never 0, so each drawn pixel differs from the cleared
                    // page, and lines that cross show which was drawn last.
                    const int32_t colour = int32_t(i % 255 + 1);
                    if (form == 0) DrawLine(video(), l[0], l[1], l[2], l[3], colour, int16_t(style));
                    else PlottedLine(video(), l[0], l[1], l[2], l[3], colour, style);
                }
                memories[form] = video().memory;
            }
            EXPECT_TRUE(memories[0] == memories[1]) << "clip " << card.left << "," << card.top << " - " << card.right
                                                    << "," << card.bottom << ", first line " << card.firstLine
                                                    << ", style " << style;
        }
    }
}

TEST_F(Display800x600, ReadPixelOutsideTheClipIsMinusOne) {
    DrawLine(video(), 0, 0, 799, 0, 28, kSolidLine);
    EXPECT_EQ(ReadPixel(video(), 799, 0), 28);
    EXPECT_EQ(ReadPixel(video(), 0, 1), 0);
    // 800 and 600 are the first coordinates outside. The result -1 cannot be confused with an
    // empty pixel, which reads as 0.
    for (const auto& [x, y] : Pixels{{800, 0}, {0, -1}, {-1, 0}, {0, 600}, {-32768, 32767}})
        EXPECT_EQ(ReadPixel(video(), int16_t(x), int16_t(y)), -1) << x << "," << y;
}

}  // namespace

}  // namespace vyrex
