// A level's map from above, drawn by the game's own line and text drawers: the grid, the lines, the ship at the start.
#include "app/check/level_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/pages.h"
#include "display/primitives.h"
#include "display/text.h"
#include "world/generated_geometry.h"

namespace vyrex {

namespace {

constexpr double kWidth = kPageWidth;
constexpr double kHeight = kPageHeight;
constexpr double kTitleRows = 24;  // the caption's row at the top, kept clear of lines
constexpr double kMargin = 48;  // room for the ring around the start
// Game units: a level smaller than this across is framed as this, so a lone line stays a line.
constexpr double kLeastSpan = 600;
// The ship's length in pixels, whatever the map's scale: at the scale of most levels it would be a dot.
constexpr double kShipPixels = 44;
constexpr double kRingPixels = 36;
constexpr int kRingSides = 32;
constexpr int32_t kWhite = 28;  // the entry the game always makes white
constexpr const char* kCaption = "from above: the aircraft at its start, heading right; grid lines 1000 apart";

struct MapPoint {
    double u, v;
};

// Forward at the start (-y) points right and the pilot's left (+x) up: seen from above, not a mirror.
struct Frame {
    double midX = 0, midY = 0, scale = 1;
    MapPoint At(double x, double y) const {
        return {kWidth / 2 - (y - midY) * scale, (kHeight + kTitleRows) / 2 - (x - midX) * scale};
    }
};

// The level's own lines stand before the spiral, which stands before the table's end mark.
size_t OwnLineCount(const GameState& s) {
    size_t end = 0;
    while (end < s.levellines.size() && s.levellines[end].endmark != 1) ++end;
    return end >= size_t{kSpiralLines} ? end - kSpiralLines : 0;
}

Frame FrameOf(const GameState& s, const StartPlace& start) {
    double minX = start.x, maxX = start.x, minY = start.y, maxY = start.y;
    for (size_t i = 0; i < OwnLineCount(s); ++i) {
        const LineRecord& l = s.levellines[i];
        minX = std::min({minX, double(l.x1), double(l.x2)});
        maxX = std::max({maxX, double(l.x1), double(l.x2)});
        minY = std::min({minY, double(l.y1), double(l.y2)});
        maxY = std::max({maxY, double(l.y1), double(l.y2)});
    }
    const double across = std::max(maxY - minY, kLeastSpan), down = std::max(maxX - minX, kLeastSpan);
    const double scale = std::min((kWidth - 2 * kMargin) / across, (kHeight - kTitleRows - 2 * kMargin) / down);
    return {(minX + maxX) / 2, (minY + maxY) / 2, scale};
}

// Liang and Barsky's cut to the map below its caption; false when nothing of the line is on it.
bool CutToMap(MapPoint& a, MapPoint& b) {
    double from = 0, to = 1;
    const double du = b.u - a.u, dv = b.v - a.v;
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {a.u, kWidth - 2 - a.u, a.v - kTitleRows, kHeight - 1 - a.v};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return false;
    }
    b = {a.u + to * du, a.v + to * dv};
    a = {a.u + from * du, a.v + from * dv};
    return true;
}

void MapLine(VideoState& video, MapPoint a, MapPoint b, int32_t colour) {
    if (!std::isfinite(a.u + a.v + b.u + b.v) || !CutToMap(a, b)) return;
    const auto pixel = [](double c) { return static_cast<int16_t>(std::lround(c)); };
    DrawLine(video, pixel(a.u), pixel(a.v), pixel(b.u), pixel(b.v), colour, kSolidLine);
}

template <typename Table>
void MapTable(VideoState& video, const Frame& frame, const Table& lines) {
    for (size_t i = 0; i < lines.size() && lines[i].endmark != 1; ++i) {
        const LineRecord& l = lines[i];
        MapLine(video, frame.At(l.x1, l.y1), frame.At(l.x2, l.y2), l.colour);
    }
}

// Turns a step from the start, along the heading and aside from it, into a place on the map.
struct Heading {
    MapPoint at;
    double c, n;  // ahead on the map is (c, n): at the start's 90 degrees, to the right
    Heading(const MapPoint& start, double degrees)
        : at(start), c(std::sin(degrees * std::numbers::pi / 180)), n(std::cos(degrees * std::numbers::pi / 180)) {}
    MapPoint Step(double along, double aside) const {
        return {at.u + along * c - aside * n, at.v + along * n + aside * c};
    }
};

// The ship model at its own scale, its middle on the start, turned from straight ahead to the heading.
void MapShip(VideoState& video, const GameState& s, const Heading& heading) {
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (size_t i = 0; i < s.shiplines.size() && s.shiplines[i].endmark != 1; ++i) {
        const LineRecord& l = s.shiplines[i];
        minX = std::min({minX, double(l.x1), double(l.x2)}), maxX = std::max({maxX, double(l.x1), double(l.x2)});
        minY = std::min({minY, double(l.y1), double(l.y2)}), maxY = std::max({maxY, double(l.y1), double(l.y2)});
    }
    const double size = std::max(maxX - minX, maxY - minY);
    const double scale = size > 0 ? kShipPixels / size : 1;
    // The model's own ahead is -y and its left +x, as the level's.
    const auto place = [&](double x, double y) {
        return heading.Step(-(y - (minY + maxY) / 2) * scale, -(x - (minX + maxX) / 2) * scale);
    };
    for (size_t i = 0; i < s.shiplines.size() && s.shiplines[i].endmark != 1; ++i) {
        const LineRecord& l = s.shiplines[i];
        MapLine(video, place(l.x1, l.y1), place(l.x2, l.y2), l.colour);
    }
}

// A ring around the ship, its name under it, and an arrow ahead.
void MarkStart(VideoState& video, const Heading& heading) {
    for (int k = 0; k < kRingSides; ++k) {
        const double a = 2 * std::numbers::pi * k / kRingSides, b = 2 * std::numbers::pi * (k + 1) / kRingSides;
        MapLine(video, heading.Step(kRingPixels * std::cos(a), kRingPixels * std::sin(a)),
                heading.Step(kRingPixels * std::cos(b), kRingPixels * std::sin(b)), kWhite);
    }
    const auto pixel = [](double c) { return static_cast<int16_t>(std::lround(c)); };
    DrawText(video, pixel(heading.at.u - 20), pixel(heading.at.v + kRingPixels + 4), "start", kWhite, kTransparent);
    const MapPoint tip = heading.Step(1.5 * kShipPixels, 0);
    MapLine(video, heading.Step(kRingPixels, 0), tip, kWhite);
    MapLine(video, tip, heading.Step(1.3 * kShipPixels, -0.15 * kShipPixels), kWhite);
    MapLine(video, tip, heading.Step(1.3 * kShipPixels, 0.15 * kShipPixels), kWhite);
}

}  // namespace

PagePicture LevelMap(StartedLevel& level) {
    Game& g = level.game;
    VideoState& video = g.video;
    const GameState& s = g.state;
    ClearPage(video, 0);
    const Frame frame = FrameOf(s, level.start);
    MapTable(video, frame, s.gridlines);
    MapTable(video, frame, s.levellines);
    const Heading heading(frame.At(level.start.x, level.start.y), level.start.heading);
    MapShip(video, s, heading);
    MarkStart(video, heading);
    DrawText(video, 8, 4, kCaption, kWhite, kTransparent);
    // The edge the view from the start stands against.
    DrawLine(video, kPageWidth - 1, 0, kPageWidth - 1, kPageHeight - 1, kWhite, kSolidLine);
    ShowPage(video, level.machine, video.activePage);
    return VisiblePage(video);
}

}  // namespace vyrex
