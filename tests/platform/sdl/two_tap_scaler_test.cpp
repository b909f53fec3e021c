// The CPU's scaling: the taps of each axis as the renderer's nearest and linear passes sample, and
// the whole picture made from them a row and a column at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/picture_fit.h"
#include "platform/sdl/two_tap_scaler.h"

namespace vyrex {

TEST(TwoTapScaler, TheTapsSampleTheWholeMultipleAtEachOutputPixelsCentre) {
    struct Case {
        int source, multiple, output;
        bool smooth;
        std::vector<Tap> taps;
    };
    const Case cases[] = {
        // Nearest up by 1.5: page pixels alternately one and two wide.
        {4, 1, 6, false, {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {3, 3, 0}}},
        // A whole multiple, nothing to smooth.
        {3, 2, 6, false, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 2, 0}, {2, 2, 0}}},
        // Sharp at 1.5: a stage of twice the page smoothed down to 3/4 of it; within a block the
        // two stage pixels are one page pixel, so only a block's edge blends.
        {4, 2, 6, true, {{0, 0, 0}, {0, 1, 128}, {1, 1, 0}, {2, 2, 0}, {2, 3, 128}, {3, 3, 0}}},
        {4, 2, 5, true, {{0, 0, 0}, {0, 1, 230}, {1, 2, 128}, {2, 3, 26}, {3, 3, 0}}},
        // Shrunk to half by linear alone: the two pixels either side weigh alike; the edges clamp.
        {4, 1, 2, true, {{0, 1, 128}, {2, 3, 128}}},
        {2, 1, 3, true, {{0, 0, 0}, {0, 1, 128}, {1, 1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisTaps(c.source, c.multiple, c.output, c.smooth), c.taps)
            << c.source << " x" << c.multiple << " to " << c.output << (c.smooth ? " smoothed" : "");
}

TEST(TwoTapScaler, BlendsEachChannelToTheNearestLevel) {
    EXPECT_EQ(BlendPixels(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
    EXPECT_EQ(BlendPixels(0xFF000000u, 0xFFFFFFFFu, 256), 0xFFFFFFFFu);
    EXPECT_EQ(BlendPixels(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF808080u);
    EXPECT_EQ(BlendPixels(0xFF102030u, 0xFF302010u, 64), 0xFF182028u);
    EXPECT_EQ(BlendPixels(0x00FF00FFu, 0xFF00FF00u, 85), 0x55AA55AAu);
}

// Every pixel of the scaled picture is the blend of its row's and column's taps, whatever the
// order in which the rows reuse the lines drawn out before.
TEST(TwoTapScaler, MakesEveryPixelFromItsRowsAndColumnsTaps) {
    constexpr int kW = 40, kH = 30;
    std::mt19937 random(7);
    std::vector<uint32_t> page(kW * kH);
    for (uint32_t& p : page) p = 0xFF000000u | (random() & 0xFFFFFFu);
    const PicturePlan plans[] = {
        {{0, 0, 60, 45}, 2, true},  {{0, 0, 50, 37}, 2, true}, {{0, 0, 67, 50}, 2, true},  {{0, 0, 80, 60}, 2, false},
        {{0, 0, 60, 45}, 1, false}, {{0, 0, 25, 19}, 1, true}, {{0, 0, 119, 89}, 3, true},
    };
    TwoTapScaler scaler;
    for (const PicturePlan& plan : plans) {
        const int pitch = plan.target.w + 3;
        std::vector<uint32_t> out(static_cast<size_t>(pitch) * static_cast<size_t>(plan.target.h), 0);
        scaler.Scale(page.data(), kW, kH, plan, out.data(), pitch);
        const auto columns = AxisTaps(kW, plan.stageMultiple, plan.target.w, plan.smooth);
        const auto rows = AxisTaps(kH, plan.stageMultiple, plan.target.h, plan.smooth);
        int wrong = 0;
        for (int y = 0; y < plan.target.h; ++y) {
            const Tap& r = rows[static_cast<size_t>(y)];
            for (int x = 0; x < plan.target.w; ++x) {
                const Tap& c = columns[static_cast<size_t>(x)];
                const auto at = [&](int row, int column) { return page[static_cast<size_t>(row * kW + column)]; };
                const uint32_t upper = BlendPixels(at(r.first, c.first), at(r.first, c.second), c.weight);
                const uint32_t lower = BlendPixels(at(r.second, c.first), at(r.second, c.second), c.weight);
                wrong += out[static_cast<size_t>(y * pitch + x)] != BlendPixels(upper, lower, r.weight);
            }
        }
        EXPECT_EQ(wrong, 0) << plan.target.w << " x " << plan.target.h << " at x" << plan.stageMultiple;
    }
}

}  // namespace vyrex
