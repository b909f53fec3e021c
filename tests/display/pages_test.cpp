// The two-page model: drawing page, shown page, the display start and the monitor's view.
#include "display_fixture.h"

#include "display/primitives.h"

namespace vyrex {

namespace {

TEST_F(Display800x600, ActivePageReadsTheLowByteAsSignedAndClamps) {
    // The low byte decides, read as signed and then clamped to 0..1. 257 is 0101h, low byte 1, so
    // page 1; 200 is C8h, read as -56, so page 0; -255 is FF01h, so page 1.
    const struct {
        int16_t asked, page;
    } cases[] = {{0, 0}, {1, 1}, {5, 1}, {-3, 0}, {257, 1}, {200, 0}, {127, 1}, {128, 0}, {-256, 0}, {-255, 1}};
    for (const auto& c : cases) {
        SetActivePage(video(), c.asked);
        EXPECT_EQ(video().activePage, c.page) << c.asked;
        EXPECT_EQ(video().activeFirstLine, c.page * 600) << c.asked;
    }
}

TEST_F(Display800x600, DrawingGoesToTheActivePageOnly) {
    SetActivePage(video(), 1);
    FillSpan(video(), 0, 0, 0, 9);
    EXPECT_EQ(Byte(480000), 9);  // bank 7, window offset 5300h on the old card
    EXPECT_EQ(Byte(0), 0);
    EXPECT_EQ(ReadPixel(video(), 0, 0), 9);
    SetActivePage(video(), 0);
    EXPECT_EQ(ReadPixel(video(), 0, 0), 0);
}

TEST_F(Display800x600, ShowPageCallsTheCardOnlyForAnotherValidPage) {
    ShowPage(video(), machine(), 0);
    EXPECT_EQ(test.DisplayStartCalls(), 0);
    ShowPage(video(), machine(), 1);
    EXPECT_EQ(test.DisplayStartCalls(), 1);
    EXPECT_EQ(test.machine.displayStartLine(), 600);
    EXPECT_EQ(video().visiblePage, 1);
    EXPECT_EQ(video().visibleFirstLine, 600);
    ShowPage(video(), machine(), 1);
    // Page 1 is already on show and page 2 does not exist, so the count of card calls stays at
    // one.
    ShowPage(video(), machine(), 2);
    EXPECT_EQ(test.DisplayStartCalls(), 1);
    EXPECT_EQ(video().visiblePage, 1);
    ShowPage(video(), machine(), 0);
    EXPECT_EQ(test.DisplayStartCalls(), 2);
    EXPECT_EQ(test.machine.displayStartLine(), 0);
}

TEST_F(Display800x600, TheFlipShowsThePageJustDrawnWhileTheOtherIsCleared) {
    int16_t drawpage = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // Each round first shows the page that the round before drew, then turns to the other one
        // for drawing.
        ShowPage(video(), machine(), drawpage);
        PresentVisiblePage(video(), machine());
        // The view is copied but its pixels pointer leads into video memory, so the last check of
        // the round would notice drawing that touched the shown page.
        const FrameView shown = test.platform.lastFrame;
        EXPECT_EQ(shown.pixels, video().memory.data() + size_t(drawpage) * 480000) << frame;
        EXPECT_EQ(shown.width, 800);
        EXPECT_EQ(shown.height, 600);
        EXPECT_EQ(shown.bytesPerScanLine, 800);
        EXPECT_EQ(shown.colours, &video().colourTable);
        // The first flip shows page 0 as it is; later ones show what the last frame drew.
        const uint8_t onShow = frame == 0 ? 0 : uint8_t(30 + frame - 1);
        EXPECT_EQ(shown.pixels[0], onShow) << frame;
        drawpage = drawpage == 0 ? 1 : 0;
        SetActivePage(video(), drawpage);
        ClearPage(video(), 0);
        FillSpan(video(), 0, 0, 0, 30 + frame);
        EXPECT_EQ(shown.pixels[0], onShow) << frame;
    }
    EXPECT_EQ(test.platform.presentCalls, 3);
}

TEST_F(Display800x600, APageOutsideVideoMemoryIsNeverHandedToTheMonitor) {
    // ShowPage records -1 as it is; it is PresentVisiblePage that holds the page back.
    ShowPage(video(), machine(), -1);
    EXPECT_EQ(video().visiblePage, -1);
    PresentVisiblePage(video(), machine());
    EXPECT_EQ(test.platform.presentCalls, 0);
}

TEST(Pages, WithOnePageEverythingStaysOnPageZero) {
    ModeListMachine card;
    card.modes[0x103] = Mode(800, 600, 8);
    card.modes[0x103].NumberOfImagePages = 0;
    VideoState video;
    int16_t bits = 8;
    SetMode800x600(video, card, bits);
    EXPECT_EQ(video.memory.size(), 480000u);
    SetActivePage(video, 1);
    ShowPage(video, card, 1);
    EXPECT_EQ(video.activePage, 0);
    EXPECT_EQ(video.visiblePage, 0);
    EXPECT_EQ(card.displayStartCalls, 0);
}

}  // namespace

}  // namespace vyrex
