// The world at the extremes: a projected line from far beyond the screen still lands in DrawLine's box.
#include <gtest/gtest.h>

#include "world/clip_line.h"

namespace vyrex {

TEST(DrawRangeExtremes, ACutFromAFarEndStaysInsideTheBox) {
    // An end 2.5e18 above the screen and the other at its top-left corner: the cut is reckoned
    // from the far end, where a double has only about 500 to the unit, so it lands past -7000.
    ScreenLine l{3.3060778616876836e-39f, 6.1213313180671e-39f, 128.00381469726562f, -2.5047737997365084e+18f};
    ASSERT_TRUE(ClipLine(l.sx1, l.sy1, l.sx2, l.sy2));
    ASSERT_TRUE(FitDrawRange(l));
    EXPECT_EQ(l.sy1, -7000.0f);
    EXPECT_NEAR(l.sx1, 0.0f, 1e-9);
    EXPECT_EQ(l.sx2, 0.0f);
    EXPECT_EQ(l.sy2, 0.0f);
}

}  // namespace vyrex
