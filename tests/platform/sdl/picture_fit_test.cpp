// The picture's place in the window, the even scaling stage and the mouse positions in screen pixels.
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/picture_fit.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(PictureFit, KeepsTheAspectWithCentredBars) {
    struct Case {
        int outW, outH, picW, picH;
        PixelRect fit;
        int multiple;
    };
    const Case cases[] = {
        {800, 600, 800, 600, {0, 0, 800, 600}, 1},
        {1920, 1080, 800, 600, {240, 0, 1440, 1080}, 1},   // wide: bars left and right
        {1600, 1400, 800, 600, {0, 100, 1600, 1200}, 2},   // tall: bars above and below
        {2560, 1600, 800, 600, {213, 0, 2133, 1600}, 2},   // hi-dpi output, 2x then smoothed up
        {3200, 2400, 800, 600, {0, 0, 3200, 2400}, 4},
        {400, 300, 800, 600, {0, 0, 400, 300}, 1},         // smaller than the page: scaled down
        {1280, 960, 640, 480, {0, 0, 1280, 960}, 2},       // the welcome screen
    };
    for (const Case& c : cases) {
        const PixelRect r = FitPicture(c.outW, c.outH, c.picW, c.picH);
        EXPECT_EQ(r.x, c.fit.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.fit.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.fit.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.fit.h) << c.outW << "x" << c.outH;
        EXPECT_EQ(WholeMultiple(r, c.picW, c.picH), c.multiple) << c.outW << "x" << c.outH;
    }
}

TEST(PictureFit, EmptyOutputGivesAnEmptyRectangle) {
    const PixelRect r = FitPicture(0, 0, 800, 600);
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.h, 0);
}

TEST(MouseMapping, WindowPixelsBecomeScreenPixelsWithinTheRange) {
    const PixelRect picture{240, 0, 1440, 1080};  // 800 x 600 shown at 1.8x with bars
    struct Case {
        double x, y;
        int16_t sx, sy;
    };
    const Case cases[] = {
        {240, 0, 0, 0},          {1680, 1080, 800, 600},  // the far corners reach the range itself
        {960, 540, 400, 300},    {241.8, 1.8, 1, 1},
        {100, 500, 0, 278},      {1900, -20, 800, 0},     // on a bar or outside: clamped to the edge
    };
    for (const Case& c : cases) {
        const ScreenPoint p = MapToScreen(c.x, c.y, picture, 800, 600);
        EXPECT_EQ(p.x, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.sy) << c.x << "," << c.y;
    }
}

TEST(MouseMapping, ButtonsAsTheDriverReportedThem) {
    EXPECT_EQ(DriverButtons(0), 0);
    EXPECT_EQ(DriverButtons(SDL_BUTTON_LMASK), 1);
    EXPECT_EQ(DriverButtons(SDL_BUTTON_RMASK), 2);
    EXPECT_EQ(DriverButtons(SDL_BUTTON_MMASK), 4);
    EXPECT_EQ(DriverButtons(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_X1MASK), 5);
}
