// SortDrawList: the back-to-front order of one pass, by a selection on the depth keys.
#include "world/depth_sort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "records/game.h"
#include "world/transform.h"

namespace vyrex {

namespace {

constexpr double kNoBestKey = 32000;

// Where an entry falls in the order of the selection sweeps.
struct Pick {
    // Mended: a double holds every rounded key, so keys below -32768 sort in their place.
    double rounded;  // its key rounded, halves to even
    int rank;  // within one rounded value: below it, latest first; then the rest, earliest first
    int16_t index;
};

// Each sweep of the selection keeps the rounded prefix minimum of the keys as its best key, so
// the smallest rounded key M left decides the sweep: its first entry becomes the candidate, and
// a later one replaces it only while its key lies below M itself. So the keys just under M go
// out last entry first, and once they are gone the others of M go out first entry first. This
// gives the sweeps' order and marks at once, without sweeping the list once per entry.
Pick PickOf(float key, size_t j) {
    const double rounded = std::nearbyint(double(key));
    const int index = static_cast<int>(j);
    return {rounded, double(key) < rounded ? -1 - index : index, static_cast<int16_t>(j)};
}

}  // namespace

void SortDrawList(Game& g) {
    GameState& s = g.state;
    std::vector<Pick> picks;
    picks.reserve(s.depthkey.size());
    // Kept: a real key of exactly -3276 ends the list as the closing entry does.
    for (size_t j = 0; j < s.depthkey.size() && s.depthkey[j] != kKeyEndValue; ++j) {
        // Kept: keys of 32000 and more (and keys that are no number) never get below the best key.
        if (double(s.depthkey[j]) < kNoBestKey) picks.push_back(PickOf(s.depthkey[j], j));
    }
    std::sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) {
        return a.rounded != b.rounded ? a.rounded < b.rounded : a.rank < b.rank;
    });
    s.sortcount = 0;
    for (const Pick& p : picks) {
        s.sortorder[s.sortcount] = p.index;
        ++s.sortcount;
        s.depthkey[p.index] = kSelectedMark;
    }
}

}  // namespace vyrex
