// ClipLine, a projected line cut to the screen rectangle in single precision, and the guard that keeps DrawLine exact.
#include "world/clip_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vyrex {

namespace {

constexpr float R = kClipRight;
constexpr float B = kClipBottom;

struct Crossings {
    float xt, xm, yl, yr;  // x at the top and bottom edges, y at the left and right edges
    bool top, bottom, left, right;
};

// Lines along an axis or a single point have no slope to cross with: kept unless both ends lie
// beyond one edge, and then pressed into the rectangle.
bool ClipAlongAxis(float& sx1, float& sy1, float& sx2, float& sy2) {
    if ((sx1 < 0 && sx2 < 0) || (sx1 > R && sx2 > R) || (sy1 < 0 && sy2 < 0) || (sy1 > B && sy2 > B)) return false;
    sx1 = std::clamp(sx1, 0.0f, R);
    sx2 = std::clamp(sx2, 0.0f, R);
    sy1 = std::clamp(sy1, 0.0f, B);
    sy2 = std::clamp(sy2, 0.0f, B);
    return true;
}

bool Within(float value, float low, float high) { return low <= value && value <= high; }

Crossings FindCrossings(float m, float b, float xa, float xb, float ya, float yb) {
    Crossings c{};
    c.xt = -b / m;
    c.xm = (B - b) / m;
    c.yl = b;
    c.yr = R * m + b;
    c.top = Within(c.xt, xb, xa) && Within(c.xt, 0, R);
    c.bottom = Within(c.xm, xb, xa) && Within(c.xm, 0, R);
    c.left = Within(c.yl, yb, ya) && Within(c.yl, 0, B);
    c.right = Within(c.yr, yb, ya) && Within(c.yr, 0, B);
    return c;
}

// One crossing: the end inside by its own flag stays. The flags look at one coordinate each,
// so an end lying on the left or top edge counts as outside and may leave the line as it was.
void CutAtOneCrossing(const Crossings& c, bool f1, bool f2, bool f3, bool f4, float& sx1, float& sy1, float& sx2,
                      float& sy2) {
    auto cut = [&](bool keepFirst, bool keepSecond, float x, float y) {
        if (keepFirst) sx2 = x, sy2 = y;
        else if (keepSecond) sx1 = x, sy1 = y;
    };
    if (c.left) cut(f1, f2, 0, c.yl);
    else if (c.right) cut(f1, f2, R, c.yr);
    else if (c.bottom) cut(f3, f4, c.xm, B);
    else cut(f3, f4, c.xt, 0);
}

void CutAtTwoCrossings(const Crossings& c, float& sx1, float& sy1, float& sx2, float& sy2) {
    auto set = [&](float x1, float y1, float x2, float y2) { sx1 = x1, sy1 = y1, sx2 = x2, sy2 = y2; };
    if (c.right && c.top) set(c.xt, 0, R, c.yr);
    else if (c.bottom && c.top) set(c.xt, 0, c.xm, B);
    else if (c.left && c.top) set(c.xt, 0, 0, c.yl);
    else if (c.bottom && c.right) set(R, c.yr, c.xm, B);
    else if (c.left && c.right) {
        if (sx1 < 0) set(0, c.yl, R, c.yr);
        else if (sx1 > R) set(R, c.yr, 0, c.yl);
    } else set(0, c.yl, c.xm, B);
}

// The screen widened by 7000 on every side: no two points in it differ by more than 16383.
constexpr double kLow = -7000;
constexpr double kHighX = 7800;
constexpr double kHighY = 7600;

bool InsideDrawBox(const ScreenLine& l) {
    return l.sx1 >= kLow && l.sx1 <= kHighX && l.sx2 >= kLow && l.sx2 <= kHighX && l.sy1 >= kLow && l.sy1 <= kHighY &&
           l.sy2 >= kLow && l.sy2 <= kHighY;
}

// Narrows [t0, t1] of the segment to where p * t <= q holds.
bool Narrow(double p, double q, double& t0, double& t1) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
        if (r > t1) return false;
        if (r > t0) t0 = r;
    } else {
        if (r < t0) return false;
        if (r < t1) t1 = r;
    }
    return true;
}

}  // namespace

bool ClipLine(float& sx1, float& sy1, float& sx2, float& sy2) {
    if (sy1 > sy2) {
        std::swap(sx1, sx2);
        std::swap(sy1, sy2);
    }
    const float xa = std::max(sx1, sx2), xb = std::min(sx1, sx2);
    const float ya = sy2, yb = sy1;
    // Kept: each flag tests one coordinate, strictly above 0, so an end on the left or top edge is outside.
    const bool f1 = 0 < sx1 && sx1 <= R, f2 = 0 < sx2 && sx2 <= R;
    const bool f3 = 0 < sy1 && sy1 <= B, f4 = 0 < sy2 && sy2 <= B;

    const float across = sx2 - sx1;
    if (across == 0) return ClipAlongAxis(sx1, sy1, sx2, sy2);  // vertical, or a single point
    const float m = (sy2 - sy1) / across;
    if (m == 0) return ClipAlongAxis(sx1, sy1, sx2, sy2);
    const float b = sy1 - m * sx1;
    const Crossings c = FindCrossings(m, b, xa, xb, ya, yb);
    const int count = int(c.top) + int(c.bottom) + int(c.left) + int(c.right);
    if (count == 0) return Within(sx1, 0, R) && Within(sx2, 0, R) && Within(sy1, 0, B) && Within(sy2, 0, B);
    if (count == 1) CutAtOneCrossing(c, f1, f2, f3, f4, sx1, sy1, sx2, sy2);
    else CutAtTwoCrossings(c, sx1, sy1, sx2, sy2);
    return true;
}

bool FitDrawRange(ScreenLine& l) {
    if (!std::isfinite(l.sx1) || !std::isfinite(l.sy1) || !std::isfinite(l.sx2) || !std::isfinite(l.sy2)) return false;
    if (InsideDrawBox(l)) return true;  // every line the clipper has cut: drawn exactly as given
    const double x1 = l.sx1, y1 = l.sy1;
    const double ax = double(l.sx2) - x1, ay = double(l.sy2) - y1;
    double t0 = 0, t1 = 1;
    if (!Narrow(-ax, x1 - kLow, t0, t1) || !Narrow(ax, kHighX - x1, t0, t1) || !Narrow(-ay, y1 - kLow, t0, t1) ||
        !Narrow(ay, kHighY - y1, t0, t1))
        return false;
    // Mended: a cut reckoned from a far end is only as exact as a double is out there (about 500
    // to the unit at 1e18), so it is held in the box that keeps DrawLine's stepping exact.
    l.sx1 = static_cast<float>(std::clamp(x1 + t0 * ax, kLow, kHighX));
    l.sy1 = static_cast<float>(std::clamp(y1 + t0 * ay, kLow, kHighY));
    l.sx2 = static_cast<float>(std::clamp(x1 + t1 * ax, kLow, kHighX));
    l.sy2 = static_cast<float>(std::clamp(y1 + t1 * ay, kLow, kHighY));
    return true;
}

}  // namespace vyrex
