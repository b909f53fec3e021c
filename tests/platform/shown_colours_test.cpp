// The light a colour register's six bits give: 0 to 63 spread evenly over 0 to 255, high bits ignored.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/shown_colours.h"

namespace vyrex {

namespace {

TEST(ShownColours, SixBitLevelsBecomeTheNearestEightBitLevelsOpaque) {
    struct Case {
        uint8_t level, light;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 8}, {31, 125}, {32, 130}, {62, 251}, {63, 255},
                          {64, 0}, {100, 146}, {255, 255}};
    for (const Case& c : cases) {
        ColourTable colours{};
        colours[7] = {c.level, 0, c.level};
        const uint32_t shown = ShownColours(colours)[7];
        EXPECT_EQ(shown, 0xFF000000u | (uint32_t{c.light} << 16) | c.light) << int(c.level);
    }
}

}  // namespace

}  // namespace vyrex
