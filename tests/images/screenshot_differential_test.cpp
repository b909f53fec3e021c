// The screenshot's rows read from video memory against one ReadPixel per pixel: the same bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "display/modes.h"
#include "display/pages.h"
#include "images/screenshot.h"
#include "support/literal_algorithms.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Fills video memory with random bytes and compares each file WriteScreenshot makes with what
// LiteralScreenshotBytes gives for the same corners, on both pages. A Rectangle is one set of
// corners with the words that name it in a failure. At the end the memory is cut short and the
// comparison made once more.
struct Rectangle {
    const char* what;
    float x1, y1, x2, y2;
};

TEST(ScreenshotDifferential, EveryRectangleHoldsTheBytesOfPixelByPixelReads) {
    ScratchFolder folder;
    TestGame t;
    Game& g = t.g();
    int16_t bits = 8;
    SetMode800x600(g.video, g.machine, bits);
    // The fixed seed gives the same bytes on each run, so a mismatch can be repeated.
    std::mt19937 random(600);
    for (uint8_t& byte : g.video.memory) byte = static_cast<uint8_t>(random());
    const Rectangle rectangles[] = {
        {"the screenshot key's", 0, 0, 800, 600},
        {"corners given the other way round", 800, 600, 0, 0},
        {"half-pixel corners, rounded halves to even", 0.5f, 1.5f, 12.5f, 9.5f},
        {"partly left of and above the page", -7.25f, -3, 20, 10},
        {"wholly off the page", 900, 700, 950, 720},
        {"one pixel", 799, 599, 799, 599},
    };
    for (const int16_t page : {0, 1}) {
        SetActivePage(g.video, page);
        for (const Rectangle& r : rectangles) {
            SCOPED_TRACE(std::string(r.what) + ", page " + std::to_string(page));
            std::string name = "shot.BMP";
            float counter = 0;
            WriteScreenshot(g, name, r.x1, r.y1, r.x2, r.y2, 8, counter);
            const std::string literal = LiteralScreenshotBytes(g.video, r.x1, r.y1, r.x2, r.y2);
            const std::string written = folder.Read(name);
            ASSERT_EQ(written.size(), literal.size());
            EXPECT_TRUE(written == literal);
        }
    }
    // A mode that claims more than the memory holds: page 1 ends in the middle of a row.
    g.video.memory.resize(480000 + 800 * 300 + 401);
    // Page 1 starts at 600 x 800 = 480000, so the memory now holds its rows 0 to 299 whole and 401
    // bytes of row 300.
    SetActivePage(g.video, 1);
    std::string name = "short.BMP";
    float counter = 0;
    WriteScreenshot(g, name, 0, 0, 800, 600, 8, counter);
    EXPECT_TRUE(folder.Read(name) == LiteralScreenshotBytes(g.video, 0, 0, 800, 600));
}

}  // namespace

}  // namespace vyrex
