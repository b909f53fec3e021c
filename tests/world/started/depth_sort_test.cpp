// SortDrawList: nearest first, ties to the earlier entry, rounded best keys, keys never selected.
#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"
#include "world/depth_sort.h"
#include "world_setup.h"

namespace vyrex {

namespace {

// Lays small key lists into a started game's depth table, runs SortDrawList and compares the
// count, the order and the marks with values worked out by hand. The order holds indices into the
// key table, smallest key first.
struct Case {
    const char* what;
    std::vector<float> keys;
    std::vector<int16_t> order;
};

TEST(DepthSort, SelectsNearestFirstWithItsRoundingRules) {
    // The best key so far is held rounded: 10.6 becomes 11, so 10.2 beats it, while 10.4 becomes
    // 10 and 10.2 does not.
    const Case cases[] = {
        {"plain", {5, 100, 50}, {0, 2, 1}},
        {"near tie keeps the earlier", {10.4f, 10.2f}, {0, 1}},
        {"later key below the rounded best", {10.6f, 10.2f}, {1, 0}},
        {"equal keys", {7, 7, 7}, {0, 1, 2}},
        {"32000 and more never selected", {40000, 5, 32000, 31999.4f}, {1, 3}},
        {"below the 16-bit range", {-40000, -50000, 3}, {1, 0, 2}},
        {"empty pass", {}, {}},
        {"a real key of -3276 ends the list", {9, 8, -3276, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        GameState& s = t.g().state;
        AllocateLineTables(s);
        for (size_t i = 0; i < c.keys.size(); ++i) s.depthkey[i] = c.keys[i];
        // Ends the list; without it the sort would run on into the rest of the table.
        s.depthkey[c.keys.size()] = -3276;
        SortDrawList(t.g());
        ASSERT_EQ(s.sortcount, int16_t(c.order.size()));
        for (size_t k = 0; k < c.order.size(); ++k) {
            EXPECT_EQ(s.sortorder[k], c.order[k]) << "position " << k;
            // A selected key is overwritten with the mark.
            EXPECT_EQ(s.depthkey[c.order[k]], kSelectedMark);
        }
    }
}

}  // namespace

}  // namespace vyrex
