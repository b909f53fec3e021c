// SortDrawList: the back-to-front order of one pass, by a selection on the depth keys.
#include "world/depth_sort.h"

#include <cmath>
#include <cstddef>

#include "shell/game.h"
#include "world/transform.h"

namespace {

constexpr double kNoBestKey = 32000;
constexpr ptrdiff_t kNoCandidate = -1;

}  // namespace

void SortDrawList(Game& g) {
    GameState& s = g.state;
    s.sortcount = 0;
    ptrdiff_t candidate = kNoCandidate;
    // The best key is kept rounded, so a later key within rounding distance of it never wins.
    // It is held as a whole number in a double: every rounded single fits there exactly, also
    // the keys far below -32768 of a long line running from behind the viewer.
    double best = kNoBestKey;
    size_t j = 0;
    while (true) {
        // A real key of exactly -3276 ends the sweep as the closing entry does.
        if (j == s.depthkey.size() || s.depthkey[j] == kKeyEndValue) {
            if (candidate == kNoCandidate) return;
            s.sortorder[s.sortcount] = static_cast<int16_t>(candidate);
            ++s.sortcount;
            s.depthkey[candidate] = kSelectedMark;
            j = 0;
            candidate = kNoCandidate;
            best = kNoBestKey;
            continue;
        }
        if (s.depthkey[j] < best) {
            best = std::nearbyint(double(s.depthkey[j]));
            candidate = static_cast<ptrdiff_t>(j);
        }
        ++j;
    }
}
