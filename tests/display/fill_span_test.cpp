// Spans and page clears: ordered ends, clamping at the clip, rows over a 64-KB boundary.
#include "display_fixture.h"

#include "display/primitives.h"

namespace vyrex {

namespace {

// How many bytes of [first, last] hold the colour.
size_t Count(const std::vector<uint8_t>& memory, size_t first, size_t last, uint8_t colour) {
    return size_t(std::count(memory.begin() + long(first), memory.begin() + long(last) + 1, colour));
}

TEST_F(Display800x600, SpansTakeTheirEndsInEitherOrderAndStopAtTheClip) {
    const struct {
        int16_t y, x1, x2;
        int first, last;  // columns written, none when first > last
    } cases[] = {
        {10, 900, 700, 700, 799}, {10, 700, 900, 700, 799}, {10, 5, 5, 5, 5},   {10, 40, -40, 0, 40},
        {10, -9, -1, 1, 0},       {10, 800, 900, 1, 0},     {-1, 0, 799, 1, 0}, {600, 0, 799, 1, 0},
    };
    for (const auto& c : cases) {
        ClearPage(video(), 0);
        FillSpan(video(), c.y, c.x1, c.x2, 7);
        const size_t written = c.first <= c.last ? size_t(c.last - c.first + 1) : 0;
        EXPECT_EQ(Count(video().memory, 0, video().memory.size() - 1, 7), written) << c.x1 << ".." << c.x2;
        if (written > 0) {
            EXPECT_EQ(PagePixel(0, c.first, c.y), 7);
            EXPECT_EQ(PagePixel(0, c.last, c.y), 7);
        }
    }
}

TEST_F(Display800x600, ARowOverA64KbBoundaryIsWrittenWhole) {
    // Row 81 starts at byte 64800: 736 pixels below the boundary, 64 above it.
    FillSpan(video(), 81, 0, 799, 12);
    EXPECT_EQ(Count(video().memory, 64800, 65599, 12), 800u);
    EXPECT_EQ(Count(video().memory, 0, video().memory.size() - 1, 12), 800u);
}

TEST_F(Display800x600, ClearPageFillsTheActivePageExactly) {
    SetActivePage(video(), 1);
    ClearPage(video(), 0x1234);
    const auto& memory = video().memory;
    EXPECT_EQ(Count(memory, 0, 479999, 0), 480000u);
    EXPECT_EQ(Count(memory, 480000, 959999, 0x34), 480000u);
    SetActivePage(video(), 0);
    ClearPage(video(), 3);
    EXPECT_EQ(Count(memory, 0, 479999, 3), 480000u);
    EXPECT_EQ(Count(memory, 480000, 959999, 0x34), 480000u);
}

}  // namespace

}  // namespace vyrex
