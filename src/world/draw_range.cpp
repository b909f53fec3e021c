// The last guard before DrawLine: coordinates kept where its 16-bit stepping stays exact.
#include "world/draw_range.h"

#include <algorithm>
#include <cmath>

namespace vyrex {

namespace {

// The screen widened by 7000 on every side: no two points in it differ by more than 16383.
constexpr double kLow = -7000;
constexpr double kHighX = 7800;
constexpr double kHighY = 7600;

bool Inside(const ScreenLine& l) {
    return l.sx1 >= kLow && l.sx1 <= kHighX && l.sx2 >= kLow && l.sx2 <= kHighX &&
           l.sy1 >= kLow && l.sy1 <= kHighY && l.sy2 >= kLow && l.sy2 <= kHighY;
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

bool FitDrawRange(ScreenLine& l) {
    if (!std::isfinite(l.sx1) || !std::isfinite(l.sy1) || !std::isfinite(l.sx2) || !std::isfinite(l.sy2))
        return false;
    if (Inside(l)) return true;  // every line the clipper has cut: drawn exactly as given
    const double x1 = l.sx1, y1 = l.sy1;
    const double ax = double(l.sx2) - x1, ay = double(l.sy2) - y1;
    double t0 = 0, t1 = 1;
    if (!Narrow(-ax, x1 - kLow, t0, t1) || !Narrow(ax, kHighX - x1, t0, t1) ||
        !Narrow(-ay, y1 - kLow, t0, t1) || !Narrow(ay, kHighY - y1, t0, t1))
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
