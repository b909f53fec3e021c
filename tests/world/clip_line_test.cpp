// ClipLine on the screen rectangle, and the range guard for the one line it leaves uncut.
#include <gtest/gtest.h>

#include <cmath>

#include "world/clip_line.h"

namespace vyrex {

namespace {

// Cuts lines to the 800 x 600 page with ClipLine, then brings what it lets through within the
// limits of FitDrawRange. Both change the coordinates in place and return whether a line is left
// to draw. The clipping cases are compared within a small tolerance, except where the rounding of
// the crossings is itself the subject.
struct Case {
    const char* what;
    ScreenLine in;
    bool accepted;
    ScreenLine out;
};

TEST(ClipLine, CutsOrRejectsAsTheEdgesDecide) {
    // For the right edge, the slope is 400 / 800 = 0.5, so at x = 800 the line is at 300 + 400 *
    // 0.5 = 500. The swapped cases come back with their left end first. A line that merely touches
    // a corner is accepted as a single point.
    const Case cases[] = {
        {"right edge", {400, 300, 1200, 700}, true, {400, 300, 800, 500}},
        {"top and right", {-100, -100, 900, 400}, true, {100, 0, 800, 350}},
        {"left and right, swapped", {1000, 700, -200, -100}, true, {0, 100.0f / 3, 800, 1700.0f / 3}},
        {"horizontal", {-50, 300, 850, 300}, true, {0, 300, 800, 300}},
        {"vertical", {100, -50, 100, 700}, true, {100, 0, 100, 600}},
        {"inside", {10, 20, 30, 40}, true, {10, 20, 30, 40}},
        {"point inside", {300, 300, 300, 300}, true, {300, 300, 300, 300}},
        {"bottom only", {400, 300, 500, 900}, true, {400, 300, 450, 600}},
        {"top only, swapped", {400, 300, 300, -100}, true, {325, 0, 400, 300}},
        {"left only", {-100, 100, 100, 300}, true, {0, 200, 100, 300}},
        {"left and bottom", {-100, 400, 300, 800}, true, {0, 500, 100, 600}},
        {"through a corner", {-100, 500, 100, 700}, true, {0, 600, 0, 600}},
        {"vertical above", {100, -50, 100, -10}, false, {}},
        {"horizontal below", {10, 700, 500, 700}, false, {}},
        {"above the page", {100, -50, 700, -20}, false, {}},
        {"point to the right", {900, 100, 900, 100}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenLine l = c.in;
        ASSERT_EQ(ClipLine(l.sx1, l.sy1, l.sx2, l.sy2), c.accepted);
        // A rejected line has no expected coordinates, so whatever ClipLine left in them is not
        // compared.
        if (!c.accepted) continue;
        EXPECT_NEAR(l.sx1, c.out.sx1, 1e-3);
        EXPECT_NEAR(l.sy1, c.out.sy1, 1e-3);
        EXPECT_NEAR(l.sx2, c.out.sx2, 1e-3);
        EXPECT_NEAR(l.sy2, c.out.sy2, 1e-3);
    }
}

// Slope, intercept and crossings are singles: worked exactly and then rounded, the first line
// would end at 33.333332 and 566.66669 rather than 33.333344 and 566.66675, and the second one's
// right crossing would be one step higher.
TEST(ClipLine, CrossingsComeFromTheSingleSlopeAndIntercept) {
    // Hexadecimal literals name the exact single, so the comparisons below need no tolerance and
    // notice a change in the last bit.
    const struct {
        ScreenLine in, out;
    } cases[] = {
        {{1000, 700, -200, -100}, {0, 0x1.0aaabp+5f, 800, 0x1.1b5558p+9f}},
        {{-1, 1, 801, 7}, {0, 0x1.01ea4cp+0f, 800, 0x1.bf856cp+2f}},
    };
    for (const auto& c : cases) {
        ScreenLine l = c.in;
        ASSERT_TRUE(ClipLine(l.sx1, l.sy1, l.sx2, l.sy2));
        EXPECT_EQ(l.sx1, c.out.sx1);
        EXPECT_EQ(l.sy1, c.out.sy1);
        EXPECT_EQ(l.sx2, c.out.sx2);
        EXPECT_EQ(l.sy2, c.out.sy2);
    }
}

TEST(DrawRange, LineLeftUncutIsBroughtNearTheScreenAlongItself) {
    ScreenLine l{0, 300, -100000, 310};
    ASSERT_TRUE(ClipLine(l.sx1, l.sy1, l.sx2, l.sy2));
    EXPECT_EQ(l.sx2, -100000) << "an end on the left edge counts as outside: the line is left as it was";
    ASSERT_TRUE(FitDrawRange(l));
    EXPECT_EQ(l.sx1, 0);
    EXPECT_EQ(l.sy1, 300);
    // Cut at x = -7000, which is 7 percent of the way to -100000, so y has risen by 7 percent of
    // 10, to 300.7.
    EXPECT_NEAR(l.sx2, -7000, 1e-3);
    EXPECT_NEAR(l.sy2, 300.7, 1e-3);
}

TEST(DrawRange, LinesOnScreenPassUnchangedAndOthersAreRefused) {
    ScreenLine onScreen{0, 0, 800, 600};
    ASSERT_TRUE(FitDrawRange(onScreen));
    EXPECT_EQ(onScreen.sx2, 800);
    EXPECT_EQ(onScreen.sy2, 600);
    ScreenLine wide{-20000, 300, 30000, 300};
    ASSERT_TRUE(FitDrawRange(wide));
    // The box reaches 7000 beyond the page on either side: -7000 on the left and 800 + 7000 = 7800
    // on the right.
    EXPECT_EQ(wide.sx1, -7000);
    EXPECT_EQ(wide.sx2, 7800);
    // Both ends lie left of -7000, so no part of the line can be brought into the box.
    ScreenLine missesTheBox{-20000, -20000, -10000, 30000};
    EXPECT_FALSE(FitDrawRange(missesTheBox));
    // A NaN compares false with any bound, so a guard that looked only for values too far out
    // would let it pass.
    ScreenLine notANumber{std::nanf(""), 0, 10, 10};
    EXPECT_FALSE(FitDrawRange(notANumber));
}

}  // namespace

}  // namespace vyrex
