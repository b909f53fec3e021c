// The icon's picture: the projected aircraft fitted into a square tile, drawn at any size.
#include "icon_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vyrex {

namespace {

constexpr double kMargin = 0.12;  // of the side, between the aircraft and the tile's edge
// Details that shrink below this many pixels only blur a small icon, so they are left out.
constexpr double kShortestStrokePixels = 2.0;

struct Colour {
    double r, g, b;
};

Colour Linear(std::array<uint8_t, 3> rgb) { return {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0}; }

double DistanceToSegment(double px, double py, const IconStroke& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// How far inside the rounded square a point lies (negative outside), in the same units.
double InsideTile(double px, double py, double radius) {
    const double qx = std::abs(px - 0.5) - (0.5 - radius), qy = std::abs(py - 0.5) - (0.5 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
    return radius - outside;
}

// A pixel's share of a shape whose edge lies distance pixels away (positive inside).
double Coverage(double distance) { return std::clamp(distance + 0.5, 0.0, 1.0); }

void Blend(Colour& under, const Colour& over, double share) {
    under.r += (over.r - under.r) * share;
    under.g += (over.g - under.g) * share;
    under.b += (over.b - under.b) * share;
}

uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

IconDesign FitIntoTile(const std::vector<IconLine>& lines, std::array<uint8_t, 3> tile) {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const IconLine& l : lines) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
        bottom = std::max({bottom, l.y1, l.y2});
    }
    const double scale = (1 - 2 * kMargin) / std::max(right - left, bottom - top);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    IconDesign design{{}, tile};
    for (const IconLine& l : lines)
        design.strokes.push_back({0.5 + (l.x1 - cx) * scale, 0.5 + (l.y1 - cy) * scale, 0.5 + (l.x2 - cx) * scale,
                                  0.5 + (l.y2 - cy) * scale, l.rgb});
    return design;
}

double StrokeWidth(int side) { return std::max(1.0 / 64, 1.0 / side); }

std::vector<uint8_t> DrawIcon(const IconDesign& design, int side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    const double halfWidth = StrokeWidth(side) * side / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double px = (x + 0.5) / side, py = (y + 0.5) / side;
            Colour c = Linear(design.tile);
            for (const IconStroke& s : design.strokes)
                if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) * side >= kShortestStrokePixels)
                    Blend(c, Linear(s.rgb), Coverage(halfWidth - DistanceToSegment(px, py, s) * side));
            uint8_t* out = &rgba[(static_cast<size_t>(y) * side + x) * 4];
            out[0] = Byte(c.r);
            out[1] = Byte(c.g);
            out[2] = Byte(c.b);
            out[3] = Byte(Coverage(InsideTile(px, py, kCornerRadius) * side));
        }
    }
    return rgba;
}

}  // namespace vyrex
