// The 15-, 16- and 32-bit pixel formats: packing, the bytes stored, and the colour read back.
#include "display_fixture.h"

#include "display/primitives.h"
#include "display/text.h"

namespace vyrex {

namespace {

// Draws at 15, 16 and 32 bits a pixel and checks both the stored bytes and the colour read back.
// Colours are passed with one component in each byte, packed to the mode's layout when written and
// spread out again by ReadPixel. A Depth pairs a bit count with its mode block, and a DeepMode
// built from one sets that mode on a card of its own.
struct Depth {
    int16_t bits;
    ModeInfoBlock mode;
};

const Depth kDepths[] = {
    {15, Mode(800, 600, 15, 6, 5, 5, 5)},
    {16, Mode(800, 600, 16, 6, 5, 6, 5)},
    {32, Mode(800, 600, 32, 6, 8, 8, 8)},
};

class DeepMode {
public:
    explicit DeepMode(const Depth& depth) {
        // The only mode this card lists, so the mode set has no other to take.
        card.modes[0x110] = depth.mode;
        int16_t bits = depth.bits;
        SetMode800x600(video, card, bits);
    }
    std::vector<uint8_t> Bytes(size_t offset, size_t count) const {
        return {video.memory.begin() + long(offset), video.memory.begin() + long(offset + count)};
    }
    ModeListMachine card;
    VideoState video;
};

// At 15 bits, 0x010203 packs as 1 << 10 | 2 << 5 | 3 = 0443h, stored as 43h 04h. At 16 bits green
// has six bits and red moves up to bit 11, which gives 0843h.
TEST(PixelFormat, ColoursArePackedStoredLittleEndianAndReadBackUnchanged) {
    const struct {
        int16_t bits;
        int32_t colour;
        std::vector<uint8_t> stored;
    } cases[] = {
        {15, 0x1F1F1F, {0xFF, 0x7F}},
        {15, 0x010203, {0x43, 0x04}},
        {15, 0x100000, {0x00, 0x40}},
        {16, 0x1F3F1F, {0xFF, 0xFF}},
        {16, 0x010203, {0x43, 0x08}},
        {16, 0x002000, {0x00, 0x04}},
        {32, 0x00FF8001, {0x01, 0x80, 0xFF, 0x00}},
    };
    for (const auto& c : cases) {
        // The result is dereferenced unchecked, so a depth used in the cases must also stand in
        // kDepths.
        const Depth& depth =
            *std::find_if(std::begin(kDepths), std::end(kDepths), [&](const Depth& d) { return d.bits == c.bits; });
        DeepMode m(depth);
        const size_t size = c.stored.size();
        DrawLine(m.video, 3, 0, 3, 0, c.colour, kSolidLine);
        EXPECT_EQ(m.Bytes(3 * size, size), c.stored) << c.bits << " bits, " << std::hex << c.colour;
        EXPECT_EQ(ReadPixel(m.video, 3, 0), c.colour) << c.bits << " bits, " << std::hex << c.colour;
    }
}

TEST(PixelFormat, BitsAboveEachComponentAreDropped) {
    DeepMode m(kDepths[0]);
    // E0h has its low five bits clear, so all three components come out as 0. The next colour is
    // -1, which a line draws as white instead of treating it as transparent.
    DrawLine(m.video, 0, 0, 0, 0, int32_t(0xFFE0E0E0), kSolidLine);
    EXPECT_EQ(ReadPixel(m.video, 0, 0), 0x000000);
    DrawLine(m.video, 0, 0, 0, 0, int32_t(0xFFFFFFFF), kSolidLine);
    EXPECT_EQ(ReadPixel(m.video, 0, 0), 0x1F1F1F);
}

TEST(PixelFormat, SpansAndClearsWriteWholePixelsOfTheActivePage) {
    for (const Depth& depth : kDepths) {
        DeepMode m(depth);
        SetActivePage(m.video, 1);
        ClearPage(m.video, 0x010101);
        // The ends are swapped and 900 is cut to 799, which leaves the last two pixels of the last
        // row.
        FillSpan(m.video, 599, 900, 798, 0x020202);
        const size_t bytesPerPixel = size_t(m.video.bytesPerPixel);
        const size_t page = 800 * 600 * bytesPerPixel;
        EXPECT_EQ(m.Bytes(0, page), std::vector<uint8_t>(page, 0)) << depth.bits;
        EXPECT_EQ(ReadPixel(m.video, 0, 0), 0x010101) << depth.bits;
        EXPECT_EQ(ReadPixel(m.video, 797, 599), 0x010101) << depth.bits;
        EXPECT_EQ(ReadPixel(m.video, 798, 599), 0x020202) << depth.bits;
        EXPECT_EQ(ReadPixel(m.video, 799, 599), 0x020202) << depth.bits;
    }
}

// -2 is FFFFFFFEh. Packed at 15 bits it keeps 1Fh, 1Fh and 1Eh and is painted; at 32 bits it is
// transparent like -1, and the background of 050505h stays.
TEST(PixelFormat, OnlyMinusOneIsTransparentWhereColoursArePacked) {
    const struct {
        int16_t bits;
        int32_t foreground;
        int32_t expected;
    } cases[] = {{15, -2, 0x1F1F1E}, {16, -2, 0x1F3F1E}, {15, -1, 0x050505}, {32, -2, 0x050505}};
    for (const auto& c : cases) {
        const Depth& depth =
            *std::find_if(std::begin(kDepths), std::end(kDepths), [&](const Depth& d) { return d.bits == c.bits; });
        DeepMode m(depth);
        ClearPage(m.video, 0x050505);
        // Row 12 of the full block is all glyph pixels, foreground only.
        DrawText(m.video, 0, 0, "\xDB", c.foreground, 0);
        EXPECT_EQ(ReadPixel(m.video, 3, 12), c.expected) << c.bits << " bits, " << c.foreground;
    }
}

}  // namespace

}  // namespace vyrex
