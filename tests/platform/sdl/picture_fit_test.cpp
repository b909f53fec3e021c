// The picture's place in the window, its scaling stages in each mode, and mouse positions in screen pixels.
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/mouse_mapping.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace vyrex {

TEST(PictureFit, KeepsTheAspectWithCentredBars) {
    struct Case {
        int outW, outH, picW, picH;
        PixelRect fit;
    };
    const Case cases[] = {
        {800, 600, 800, 600, {0, 0, 800, 600}},
        {1920, 1080, 800, 600, {240, 0, 1440, 1080}},  // wide: bars left and right
        {1600, 1400, 800, 600, {0, 100, 1600, 1200}},  // tall: bars above and below
        {2560, 1600, 800, 600, {213, 0, 2133, 1600}},  // hi-dpi output
        {400, 300, 800, 600, {0, 0, 400, 300}},  // smaller than the page: scaled down
        {1280, 960, 640, 480, {0, 0, 1280, 960}},  // the welcome screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPicture(c.outW, c.outH, c.picW, c.picH), c.fit) << c.outW << "x" << c.outH;
    }
}

TEST(PicturePlan, EachScalingModeDrawsTheRightStagesIntoTheRightPlace) {
    struct Case {
        Scaling scaling;
        int outW, outH;
        PicturePlan plan;
    };
    const Case cases[] = {
        // sharp: up by nearest to the smallest whole multiple at least as large, then down smoothed
        {Scaling::Sharp, 800, 600, {{0, 0, 800, 600}, 1, false}},
        {Scaling::Sharp, 1200, 900, {{0, 0, 1200, 900}, 2, true}},
        {Scaling::Sharp, 1600, 1200, {{0, 0, 1600, 1200}, 2, false}},  // a whole multiple: no smoothing
        {Scaling::Sharp, 1920, 1080, {{240, 0, 1440, 1080}, 2, true}},
        {Scaling::Sharp, 2560, 1440, {{320, 0, 1920, 1440}, 3, true}},
        {Scaling::Sharp, 1601, 1201, {{0, 0, 1601, 1201}, 3, true}},  // one pixel past 2x takes 3x
        {Scaling::Sharp, 400, 300, {{0, 0, 400, 300}, 1, true}},  // smaller: shrunk directly
        // integer: the largest whole multiple that fits, centred, never filtered
        {Scaling::Integer, 1200, 900, {{200, 150, 800, 600}, 1, false}},
        {Scaling::Integer, 1920, 1080, {{560, 240, 800, 600}, 1, false}},
        {Scaling::Integer, 1600, 1400, {{0, 100, 1600, 1200}, 1, false}},
        {Scaling::Integer, 3840, 2160, {{720, 180, 2400, 1800}, 1, false}},
        {Scaling::Integer, 640, 480, {{0, 0, 640, 480}, 1, true}},  // not even 1x fits: shrunk
        // nearest: the 4:3 area, nearest-neighbour only
        {Scaling::Nearest, 1200, 900, {{0, 0, 1200, 900}, 1, false}},
        {Scaling::Nearest, 1920, 1080, {{240, 0, 1440, 1080}, 1, false}},
    };
    for (const Case& c : cases) {
        const PicturePlan plan = PlanPicture(c.scaling, c.outW, c.outH, 800, 600);
        EXPECT_EQ(plan.target, c.plan.target) << static_cast<int>(c.scaling) << " " << c.outW << "x" << c.outH;
        EXPECT_EQ(plan.stageMultiple, c.plan.stageMultiple) << static_cast<int>(c.scaling) << " " << c.outW;
        EXPECT_EQ(plan.smooth, c.plan.smooth) << static_cast<int>(c.scaling) << " " << c.outW << "x" << c.outH;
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
        {240, 0, 0, 0},       {1680, 1080, 800, 600},  // the far corners reach the range itself
        {960, 540, 400, 300}, {241.8, 1.8, 1, 1},
        {100, 500, 0, 278},   {1900, -20, 800, 0},  // on a bar or outside: clamped to the edge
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

}  // namespace vyrex
