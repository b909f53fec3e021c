// RenderWorld and DrawPass: the grid, level and ship passes, each transformed, culled, sorted and drawn.
#include "world/render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/primitives.h"
#include "records/game.h"
#include "world/clip_line.h"
#include "world/depth_sort.h"
#include "world/transform.h"

namespace vyrex {

namespace {

int16_t Pixel(float coordinate) { return static_cast<int16_t>(std::nearbyint(coordinate)); }

void DrawEntry(Game& g, const LineRecord& entry) {
    ScreenLine l = ProjectLine(g.state, entry);
    if (!ClipLine(l.sx1, l.sy1, l.sx2, l.sy2)) return;
    // Mended: the one line ClipLine leaves uncut is cut to where DrawLine's 16-bit stepping is exact.
    if (!FitDrawRange(l)) return;
    DrawLine(g.video, Pixel(l.sx1), Pixel(l.sy1), Pixel(l.sx2), Pixel(l.sy2), int32_t(entry.colour), kSolidLine);
    ++g.linesDrawn;
}

template <typename Table>
void CollectPass(Game& g, const Table& lines, const Camera& camera, float farLimit) {
    GameState& s = g.state;
    s.passcount = 0;
    // The end mark closes the list; stopping at the table's size too keeps room for the closing entry.
    const size_t last = std::min(lines.size(), s.drawlist.size() - 1);
    for (size_t i = 0; i < last && lines[i].endmark != 1; ++i) TransformLine(g, lines[i], camera, farLimit);
    s.drawlist[s.passcount].x1 = kListEndValue;
    s.depthkey[s.passcount] = kKeyEndValue;
}

// Only sortit 1 sorts; any other value draws in list order.
void SortedPass(Game& g) {
    const bool sorted = g.state.sortit == 1;
    if (sorted) SortDrawList(g);
    DrawPass(g, sorted);
}

}  // namespace

void DrawPass(Game& g, bool sorted) {
    const GameState& s = g.state;
    int k = sorted ? s.sortcount - 1 : 0;
    size_t n = 0;
    while (true) {
        if (sorted) {
            if (k < 0) return;
            n = static_cast<size_t>(s.sortorder[k]);
        }
        // A line whose across coordinate is exactly 0.2 ends the pass like the closing entry.
        if (s.drawlist[n].x1 == kListEndValue) return;
        DrawEntry(g, s.drawlist[n]);
        if (sorted) --k;
        else ++n;
    }
}

void RenderWorld(Game& g) {
    GameState& s = g.state;
    g.linesDrawn = 0;
    if (s.gridon != 0) {
        CollectPass(g, s.gridlines, WorldCamera(s), kWorldFarLimit);
        DrawPass(g, false);  // the grid is never sorted
    }
    CollectPass(g, s.levellines, WorldCamera(s), kWorldFarLimit);
    SortedPass(g);
    CollectPass(g, s.shiplines, ShipCamera(s), kShipFarLimit);
    SortedPass(g);
    s.passcount = 0;
}

}  // namespace vyrex
