// The slow, step-by-step forms of the routines that have fast paths, for differential tests.
#include "support/literal_algorithms.h"

#include <cmath>
#include <utility>

#include "display/primitives.h"
#include "images/bmp_format.h"
#include "records/game.h"
#include "world/clip_line.h"
#include "world/depth_sort.h"
#include "world/transform.h"

namespace vyrex {

void LiteralSortDrawList(GameState& s) {
    s.sortcount = 0;
    long candidate = -1;
    double best = 32000;
    size_t j = 0;
    while (true) {
        if (j == s.depthkey.size() || s.depthkey[j] == kKeyEndValue) {
            if (candidate == -1) return;
            s.sortorder[s.sortcount] = static_cast<int16_t>(candidate);
            ++s.sortcount;
            s.depthkey[candidate] = kSelectedMark;
            j = 0;
            candidate = -1;
            best = 32000;
            continue;
        }
        if (s.depthkey[j] < best) {
            best = std::nearbyint(double(s.depthkey[j]));
            candidate = static_cast<long>(j);
        }
        ++j;
    }
}

std::string LiteralScreenshotBytes(const VideoState& video, float x1, float y1, float x2, float y2) {
    // The corners may come in either order; the sizes below need x1 and y1 to be the smaller. Both
    // ends count, so x from 10 to 19 is 10 pixels wide.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int32_t width = static_cast<int32_t>(std::floor(double(x2) - x1)) + 1;
    const int32_t height = static_cast<int32_t>(std::floor(double(y2) - y1)) + 1;
    std::string bytes = BmpHeaders8(width, height, video.colourTable);
    for (int32_t r = 0; r < height; ++r) {
        // The row starts as zeros at its full stored size, so padding bytes and pixels whose
        // colour is not above 0 need no writing.
        std::string row(static_cast<size_t>(BmpRowSize(width)), '\0');
        for (int32_t c = 0; c < width; ++c) {
            const auto x = static_cast<int16_t>(std::nearbyint(double(x1) + c));
            // BMP rows run from the bottom up, so row 0 is read at y2.
            const auto y = static_cast<int16_t>(std::nearbyint(double(y2) - r));
            const int32_t colour = ReadPixel(video, x, y);
            if (colour > 0) row[static_cast<size_t>(c)] = static_cast<char>(colour);
        }
        bytes += row;
    }
    return bytes;
}

namespace {

int16_t Pixel(float coordinate) { return static_cast<int16_t>(std::nearbyint(coordinate)); }

template <typename Table>
void CollectLiteralPass(Game& g, const Table& lines, const Camera& camera, float farLimit) {
    GameState& s = g.state;
    s.passcount = 0;
    // Stopping one short of the size of drawlist keeps a slot free for the end mark written after
    // the loop.
    for (size_t i = 0; i + 1 < s.drawlist.size() && i < lines.size() && lines[i].endmark != 1; ++i)
        TransformLine(g, lines[i], camera, farLimit);
    s.drawlist[s.passcount].x1 = kListEndValue;
    s.depthkey[s.passcount] = kKeyEndValue;
}

void DrawLiteralPass(Game& g, bool sorted) {
    const GameState& s = g.state;
    // The sorted pass runs from the last selection to the first, so lines with small keys are
    // drawn over those with large ones. The unsorted pass runs forward until it meets the end
    // mark.
    for (int k = sorted ? s.sortcount - 1 : 0;; sorted ? --k : ++k) {
        if (sorted && k < 0) return;
        const LineRecord& entry = s.drawlist[static_cast<size_t>(sorted ? s.sortorder[k] : k)];
        if (entry.x1 == kListEndValue) return;
        ScreenLine l = ProjectLine(s, entry);
        if (!ClipLine(l.sx1, l.sy1, l.sx2, l.sy2) || !FitDrawRange(l)) continue;
        DrawLine(g.video, Pixel(l.sx1), Pixel(l.sy1), Pixel(l.sx2), Pixel(l.sy2), entry.colour, kSolidLine);
    }
}

void LiteralSortedPass(Game& g) {
    const bool sorted = g.state.sortit == 1;
    if (sorted) LiteralSortDrawList(g.state);
    DrawLiteralPass(g, sorted);
}

}  // namespace

// The passes share drawlist and depthkey, so each must be drawn before the next is collected. The
// grid is drawn first and never sorted.
void LiteralRenderWorld(Game& g) {
    GameState& s = g.state;
    if (s.gridon != 0) {
        CollectLiteralPass(g, s.gridlines, WorldCamera(s), kWorldFarLimit);
        DrawLiteralPass(g, false);
    }
    CollectLiteralPass(g, s.levellines, WorldCamera(s), kWorldFarLimit);
    LiteralSortedPass(g);
    CollectLiteralPass(g, s.shiplines, ShipCamera(s), kShipFarLimit);
    LiteralSortedPass(g);
    s.passcount = 0;
}

}  // namespace vyrex
