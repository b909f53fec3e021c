// The animated GIF capture on its own: what becomes a frame, its part of the screen, its table, its delay.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/runner/gif_capture.h"
#include "fault/runtime_fault.h"
#include "support/picture_decoding.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

PagePicture Page(uint8_t background, uint8_t red) {
    PagePicture page;
    page.width = kPageWidth;
    page.height = kPageHeight;
    page.pixels.assign(size_t{kPageWidth} * kPageHeight, background);
    page.colours[1] = {red, 0, 0};
    page.colours[2] = {0, 63, 0};
    return page;
}

void Paint(PagePicture& page, int x, int y, uint8_t colour) {
    page.pixels[static_cast<size_t>(y) * kPageWidth + static_cast<size_t>(x)] = colour;
}

struct Shown {
    PagePicture page;
    double seconds;
};

DecodedGif Capture(const std::vector<Shown>& shown, double start, double end) {
    ScratchFolder folder;
    GifCapture capture("c.gif", start);
    for (const Shown& s : shown) capture.Show(s.page, s.seconds);
    capture.Finish(end);
    return DecodeGif(folder.Read("c.gif"));
}

}  // namespace

TEST(GifCapture, DrawsOnlyWhatChangedAndCarriesATableOnlyWhereItIsNotTheFirst) {
    PagePicture first = Page(0, 40);
    PagePicture moved = first;
    Paint(moved, 10, 20, 1);
    Paint(moved, 30, 25, 1);
    PagePicture redder = moved;  // the same pixels in other colours
    redder.colours[1] = {63, 0, 0};
    PagePicture redderMoved = redder;
    Paint(redderMoved, 799, 599, 2);
    PagePicture back = redderMoved;  // the first table again
    back.colours = first.colours;
    const std::vector<Shown> shown = {{first, 0}, {moved, 0.1}, {redder, 0.2}, {redderMoved, 0.3}, {back, 0.4}};
    const DecodedGif gif = Capture(shown, 0, 0.5);
    ASSERT_EQ(gif.frames.size(), shown.size());
    EXPECT_EQ(gif.width, kPageWidth);
    EXPECT_TRUE(gif.loopsForever);
    struct Expected {
        int left, top, width, height;
        bool local;
    };
    const Expected expected[] = {{0, 0, 800, 600, false},
                                 {10, 20, 21, 6, false},
                                 {0, 0, 800, 600, true},
                                 {799, 599, 1, 1, true},
                                 {0, 0, 800, 600, false}};
    for (size_t i = 0; i < shown.size(); ++i) {
        const GifFrame& f = gif.frames[i];
        const Expected& e = expected[i];
        EXPECT_EQ((std::vector<int>{f.left, f.top, f.width, f.height}),
                  (std::vector<int>{e.left, e.top, e.width, e.height}))
            << "frame " << i;
        EXPECT_EQ(f.localColours, e.local) << "frame " << i;
        EXPECT_EQ(f.delay, 10) << "frame " << i;
        EXPECT_EQ(f.disposal, 1) << "each frame is left in place for the next to draw over";
        EXPECT_EQ(f.screen, PageColours(shown[i].page)) << "frame " << i;
    }
}

TEST(GifCapture, AnUnchangedPageLengthensTheFrameBeforeIt) {
    PagePicture a = Page(0, 40);
    PagePicture b = a;
    Paint(b, 5, 5, 2);
    const DecodedGif gif = Capture({{a, 1.0}, {a, 1.25}, {a, 1.5}, {b, 2.0}, {b, 2.5}}, 1.0, 3.0);
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames[0].delay, 100);
    EXPECT_EQ(gif.frames[1].delay, 100);
    EXPECT_EQ(gif.frames[1].screen, PageColours(b));
}

TEST(GifCapture, DelaysAddUpToTheClockAndPagesCloserThanTwoHundredthsShareAFrame) {
    // Sixty pages a second, each one different: a frame holds the newest page of its time.
    std::vector<Shown> shown;
    for (int i = 0; i < 30; ++i) {
        PagePicture page = Page(0, 40);
        Paint(page, i, 0, 1);
        shown.push_back({page, 5.0 + i / 60.0});
    }
    const DecodedGif gif = Capture(shown, 5.0, 5.5);
    ASSERT_FALSE(gif.frames.empty());
    int total = 0;
    size_t next = 0;
    for (const GifFrame& f : gif.frames) {
        EXPECT_GE(f.delay, 2);
        // Each frame is one of the pages, in their order, shown from less than two hundredths
        // before the page came.
        while (next < shown.size() && PageColours(shown[next].page) != f.screen) ++next;
        ASSERT_LT(next, shown.size()) << "a frame that is none of the pages, or out of order";
        const int came = static_cast<int>(std::nearbyint((shown[next].seconds - 5.0) * 100));
        EXPECT_LE(total, came);
        EXPECT_GT(total, came - 2);
        total += f.delay;
    }
    EXPECT_EQ(next, shown.size() - 1) << "the last page is the last frame";
    EXPECT_EQ(total, 50);
    EXPECT_LT(gif.frames.size(), shown.size());
}

TEST(GifCapture, TheEndsOfACaptureKeepTheirTime) {
    const PagePicture a = Page(0, 40);
    // Ended at once after its only page: the frame still shows for the shortest delay.
    EXPECT_EQ(Capture({{a, 2.0}}, 2.0, 2.0).frames.at(0).delay, 2);
    // A still of more than the longest delay is held at the longest.
    EXPECT_EQ(Capture({{a, 0}}, 0, 1000.0).frames.at(0).delay, 65535);
    // Nothing shown: the screen was black all along.
    const DecodedGif empty = Capture({}, 0, 1.0);
    ASSERT_EQ(empty.frames.size(), 1u);
    EXPECT_EQ(empty.frames[0].delay, 100);
    EXPECT_EQ(empty.frames[0].screen, std::vector<uint32_t>(size_t{kPageWidth} * kPageHeight, 0));
}

TEST(GifCapture, AGivenUpCaptureLeavesTheOldFileAndNoTemporary) {
    ScratchFolder folder;
    folder.Write("c.gif", "old");
    {
        GifCapture capture("c.gif", 0);
        capture.Show(Page(0, 40), 0);
        capture.Show(Page(1, 40), 1);
    }
    EXPECT_EQ(folder.Read("c.gif"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
    EXPECT_THROW(GifCapture("no/c.gif", 0), RuntimeFault);
}

}  // namespace vyrex
