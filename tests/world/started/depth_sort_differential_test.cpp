// The fast depth sort against the sweep-by-sweep selection: same order, count and marks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "support/literal_algorithms.h"
#include "support/test_support.h"
#include "world/depth_sort.h"
#include "world_setup.h"

namespace vyrex {

namespace {

using Keys = std::vector<float>;

// Sorts the same keys twice, with SortDrawList and with the literal sweeps, and demands identical
// results down to the bits of the key table. Each call gets a fresh game, fills its tables and
// hands a copy to the literal version. The tests differ only in the keys they supply: random ones,
// near ties and hand-picked awkward lists. Generate builds the long lists from a fixed seed, so a
// failing list comes up again on the next run.
void ExpectSameAsSweeps(const Keys& keys) {
    TestGame t;
    GameState& fast = t.g().state;
    AllocateLineTables(fast);
    for (size_t i = 0; i < keys.size(); ++i) fast.depthkey[i] = keys[i];
    // The list has no separate length: this key ends it, so the table needs one place more than
    // there are keys.
    fast.depthkey[keys.size()] = -3276;
    // Copied after the keys are in and before the sort, because sorting overwrites the keys it
    // selects.
    GameState literal = fast;
    SortDrawList(t.g());
    LiteralSortDrawList(literal);
    // Must stop on a mismatch, since the loop below uses this count for both orders.
    ASSERT_EQ(fast.sortcount, literal.sortcount);
    for (int k = 0; k < literal.sortcount; ++k) ASSERT_EQ(fast.sortorder[k], literal.sortorder[k]) << "position " << k;
    for (size_t j = 0; j < fast.depthkey.size(); ++j) {
        // Compared by bits, so a key that is no number must stay exactly that key.
        ASSERT_EQ(std::memcmp(&fast.depthkey[j], &literal.depthkey[j], sizeof(float)), 0) << "key " << j;
    }
}

Keys Generate(size_t n, uint32_t seed, const std::function<float(std::mt19937&)>& key) {
    std::mt19937 random(seed);
    Keys keys(n);
    // Filled front to back, so a key function with a state of its own gives a running sequence.
    for (float& k : keys) k = key(random);
    return keys;
}

TEST(DepthSortDifferential, RandomKeysOverTheWholeRangeOfAPass) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Reaches past both ends of the 16-bit range, and past 32000, from where keys are never
        // selected.
        ExpectSameAsSweeps(Generate(1500, seed, [](std::mt19937& r) {
            return std::uniform_real_distribution<float>(-60000, 40000)(r);
        }));
    }
}

// Keys a few steps apart around whole numbers and halves, where rounding decides every sweep.
TEST(DepthSortDifferential, TieHeavyKeysAroundWholeNumbersAndHalves) {
    const float offsets[] = {-0.5f, -0.49f, -0.3f, 0, 0.01f, 0.3f, 0.49f, 0.5f, 0.51f};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Odd seeds give long lists full of ties, even ones short lists of 40.
        ExpectSameAsSweeps(Generate(seed % 2 ? 1500 : 40, seed, [&](std::mt19937& r) {
            const int whole = std::uniform_int_distribution<int>(-4, 4)(r);
            return float(whole) + offsets[std::uniform_int_distribution<size_t>(0, std::size(offsets) - 1)(r)];
        }));
    }
}

TEST(DepthSortDifferential, AdversarialLists) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The two running sequences fall or rise by 0.25 a step, so the nearest key is last in one and
    // first in the other. The final lists put the end key in the middle, and keys close to it that
    // are not equal to it.
    const std::vector<Keys> lists = {
        {},
        {7},
        Keys(1500, 12.5f),
        Generate(1500, 3, [n = 0.0f](std::mt19937&) mutable { return n -= 0.25f; }),
        Generate(1500, 4, [n = -200.0f](std::mt19937&) mutable { return n += 0.25f; }),
        {31999.4f, 31999.5f, 31999.6f, 32000, 32000.4f, 32001, 40000, 31999.5f, 31998.6f},
        {-40000.5f, -32768.5f, -32768, -32767.5f, -1e30f, -40000.5f, -1e30f},
        {nan, 3, -inf, 5, nan, -inf, inf, 2.5f, 1.5f, 0.5f, -0.5f},
        {9, 8, -3276, 1, 0},
        {-3275.5f, -3276.4f, -3275.6f, -3276.5f},
    };
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameAsSweeps(lists[i]);
    }
}

}  // namespace

}  // namespace vyrex
