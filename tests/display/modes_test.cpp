// Finding and setting modes: the scan, the depth rewrite, the 320 x 200 fallback and the two failures.
#include "display_fixture.h"

#include "fault/runtime_fault.h"
#include "platform/machine.h"
#include "platform/rom_font.h"

namespace vyrex {

namespace {

// Runs the mode set against imitation cards and checks what it leaves in the VideoState: page
// memory, clip, pixel format, font and window shift. The fixture cases start with 800 x 600
// already set, while the plain ones build a machine, offer it a list of mode blocks and make the
// call themselves. The depth goes in by reference and may come back changed. A refusal arrives as
// a RuntimeFault, its fixed message in what() and the host's reason in detail, with the card back
// in text mode.
TEST_F(Display800x600, ModeSetGivesTwoClearPagesTheWholeClipAndTheFont) {
    EXPECT_EQ(test.machine.CurrentMode(), kOfferedMode);
    EXPECT_FALSE(test.machine.inTextMode());
    // Two pages of 800 * 600 one-byte pixels, 960000 bytes in one block; page 1 starts at byte
    // 480000.
    EXPECT_EQ(video().memory.size(), 800u * 600u * 2u);
    EXPECT_EQ(std::count(video().memory.begin(), video().memory.end(), 0), 800 * 600 * 2);
    EXPECT_EQ(video().clipLeft, 0);
    EXPECT_EQ(video().clipTop, 0);
    // The right and bottom clip edges are exclusive: the last column drawn is 799 and the last row
    // 599.
    EXPECT_EQ(video().clipRight, 800);
    EXPECT_EQ(video().clipBottom, 600);
    EXPECT_EQ(video().activePage, 0);
    EXPECT_EQ(video().visiblePage, 0);
    EXPECT_EQ(video().bytesPerPixel, 1);
    EXPECT_EQ(video().windowShift, 0);
    EXPECT_EQ(video().fontData, kFont8x16);
    EXPECT_EQ(video().charWidth, 8);
    EXPECT_EQ(video().charHeight, 16);
}

TEST(ModeSet, DepthsWithoutAMaskLayoutAreAskedForAsEightBits) {
    for (const int16_t asked : {int16_t{24}, int16_t{8}, int16_t{0}, int16_t{-1}}) {
        DisplayPc test;
        // The mode set writes the depth it settled on back into this variable, so it needs a copy
        // of the table value.
        int16_t bits = asked;
        SetMode800x600(test.video, test.machine, bits);
        EXPECT_EQ(bits, 8) << asked;
        EXPECT_EQ(test.machine.CurrentMode(), kOfferedMode) << asked;
        EXPECT_EQ(test.video.bytesPerPixel, 1) << asked;
    }
}

// For 8 bits, 0x101 is passed over for its memory model and 0x120 is taken. For 16 bits, 0x102
// fails on its 5-5-5 masks and 0x103 on its size, so 0x110 wins over the identical 0x111. The
// shift is the power of two of the pixel size: 4 bytes give 2.
TEST(ModeSet, TheFirstModeThatFitsIsTakenAndItsDepthSetsThePixelFormat) {
    ModeListMachine card;
    card.modes[0x101] = Mode(800, 600, 8, 3);  // planar: not a packed-pixel mode
    card.modes[0x102] = Mode(800, 600, 16, 6, 5, 5, 5);  // 15-bit layout under 16 bits
    card.modes[0x103] = Mode(640, 480, 16, 6, 5, 6, 5);
    card.modes[0x110] = Mode(800, 600, 16, 6, 5, 6, 5);
    card.modes[0x111] = Mode(800, 600, 16, 6, 5, 6, 5);
    card.modes[0x120] = Mode(800, 600, 8, 4);
    card.modes[0x400] = Mode(800, 600, 32, 6, 8, 8, 8);
    const struct {
        int16_t bits;
        uint16_t mode;
        int16_t bytesPerPixel;
        uint8_t pixelShift;
    } cases[] = {{8, 0x120, 1, 0}, {16, 0x110, 2, 1}, {32, 0x400, 4, 2}};
    for (const auto& c : cases) {
        // The three cases share one card, so its record of modes set is emptied to keep one case
        // from affecting the next.
        card.modesSet.clear();
        VideoState video;
        int16_t bits = c.bits;
        SetMode800x600(video, card, bits);
        EXPECT_EQ(card.CurrentMode(), c.mode) << c.bits;
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(video.bytesPerPixel, c.bytesPerPixel) << c.bits;
        EXPECT_EQ(video.pixelShift, c.pixelShift) << c.bits;
    }
}

TEST(ModeSet, AModeIsSetThroughSixteenColoursOnlyWhenTheCardIsNotInItAlready) {
    ModeListMachine card;
    card.modes[0x103] = Mode(800, 600, 8);
    VideoState video;
    int16_t bits = 8;
    SetMode800x600(video, card, bits);
    // The first call goes through mode 0x12 before the wanted one; the second finds the card
    // already in 0x103 and adds nothing, so the count stays at two.
    EXPECT_EQ(card.modesSet, (std::vector<uint16_t>{0x12, 0x103}));
    SetMode800x600(video, card, bits);
    EXPECT_EQ(card.modesSet.size(), 2u);
}

TEST(ModeSet, WithoutAModeOf320x200TheVgaModeIsTaken) {
    DisplayPc test;
    test.machine.offersMode = false;
    int16_t bits = 8;
    SetVesaMode(test.video, test.machine, 320, 200, bits);
    const VideoState& video = test.video;
    EXPECT_EQ(test.machine.CurrentMode(), 0x13);
    EXPECT_EQ(video.modeInfo.XResolution, 320);
    EXPECT_EQ(video.modeInfo.YResolution, 200);
    EXPECT_EQ(video.modeInfo.BytesPerScanLine, 320);
    // This field counts the pages beyond the first, so 0 means a single page: 320 * 200 bytes, the
    // 64000 checked below.
    EXPECT_EQ(video.modeInfo.NumberOfImagePages, 0);
    EXPECT_EQ(video.memory.size(), 64000u);
    EXPECT_EQ(video.clipRight, 320);
    EXPECT_EQ(video.clipBottom, 200);
}

TEST(ModeSet, NoVideoBiosLeavesGraphicsWaitsForAKeyAndFails) {
    ModeListMachine card;
    card.vesaPresent = false;
    card.host.reason = "no display";
    bool waited = false;
    card.host.onWaitForKey = [&] { waited = true; };
    VideoState video;
    int16_t bits = 8;
    try {
        SetMode800x600(video, card, bits);
        // Reached only if nothing was thrown; FAIL also returns, so the checks after the catch are
        // skipped.
        FAIL() << "the mode set went on";
    } catch (const RuntimeFault& fault) {
        EXPECT_STREQ(fault.what(), "VESA not supported");
        EXPECT_EQ(fault.detail, "no display");
    }
    EXPECT_TRUE(waited);
    EXPECT_TRUE(card.inTextMode());
    EXPECT_FALSE(card.mouseHooked());
    // The failure comes before any mode number has been sent to the card.
    EXPECT_TRUE(card.modesSet.empty());
}

TEST(ModeSet, NoModeOfTheSizeFailsAtOnceWithoutAKeyWait) {
    // The last two requests mark the limits of the fallback to mode 13h: 320 x 200 at 16 bits and
    // 320 x 240 at 8 bits both fail.
    const struct {
        int16_t width, height, bits;
    } requests[] = {{800, 600, 8}, {800, 600, 16}, {320, 200, 16}, {320, 240, 8}};
    for (const auto& r : requests) {
        ModeListMachine card;
        card.host.reason = "too small";
        bool waited = false;
        card.host.onWaitForKey = [&] { waited = true; };
        VideoState video;
        int16_t bits = r.bits;
        try {
            SetVesaMode(video, card, r.width, r.height, bits);
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining requests are still
            // tried.
            ADD_FAILURE() << r.width << " x " << r.height << " x " << r.bits << " was set";
        } catch (const RuntimeFault& fault) {
            EXPECT_STREQ(fault.what(), "VESA Mode not supported");
            EXPECT_EQ(fault.detail, "too small");
        }
        EXPECT_FALSE(waited);
        EXPECT_TRUE(card.inTextMode());
    }
}

// The results fit the four bytes being compared as an unsigned little-endian number, present when
// below that of 'A','S','E','V', 56455341h. 'V','E','S','A' is 41534556h and passes, 40h in the
// first byte is one below and passes, and four FFh bytes are above it and fail.
TEST(DetectVesa, OnlyASignatureBelowThePresetCountsAsPresent) {
    const struct {
        std::array<uint8_t, 4> signature;
        int16_t present;
    } cases[] = {{{'V', 'E', 'S', 'A'}, -1},
                 {{'A', 'S', 'E', 'V'}, 0},
                 {{0, 0, 0, 0}, -1},
                 {{0x40, 'S', 'E', 'V'}, -1},
                 {{0xFF, 0xFF, 0xFF, 0xFF}, 0}};
    for (const auto& c : cases) {
        DisplayPc test;
        test.machine.vesaPresent = false;  // the query leaves the block as it is
        std::copy(c.signature.begin(), c.signature.end(), test.video.vbeInfo.begin());
        EXPECT_EQ(DetectVesa(test.video, test.machine), c.present) << int(c.signature[0]);
    }
    DisplayPc test;
    EXPECT_EQ(DetectVesa(test.video, test.machine), -1);
}

// The shift is how often 64 must be halved to give the granularity: 16 takes two halvings, 1 takes
// six. Values that no halving reaches, such as 0, 3, 48 and 128, leave it at 0.
TEST(WindowShift, HalvingsFrom64KbAndAGranularityNoHalvingReaches) {
    const struct {
        uint16_t granularity, shift;
    } cases[] = {{64, 0}, {32, 1}, {16, 2}, {4, 4}, {1, 6}, {0, 0}, {3, 0}, {48, 0}, {128, 0}};
    for (const auto& c : cases) {
        ModeListMachine card;
        card.modes[0x103] = Mode(800, 600, 8, 4, 0, 0, 0, c.granularity);
        VideoState video;
        int16_t bits = 8;
        SetMode800x600(video, card, bits);
        EXPECT_EQ(video.windowShift, c.shift) << c.granularity;
    }
}

// A granularity of 4 KB gives shift 4, so the window position is the bank times 16: bank 7 becomes
// 112, which is 7 * 64 KB counted in steps of 4 KB.
TEST(WindowShift, ABankIsItsNumberInGranularityUnits) {
    ModeListMachine card;
    card.modes[0x103] = Mode(800, 600, 8, 4, 0, 0, 0, 4);
    VideoState video;
    int16_t bits = 8;
    SetMode800x600(video, card, bits);
    SelectWindowBank(video, 1);
    EXPECT_EQ(video.windowPosition, 16);
    SelectWindowBank(video, 7);
    EXPECT_EQ(video.windowPosition, 112);
}

}  // namespace

}  // namespace vyrex
