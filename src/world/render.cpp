// RenderWorld: the grid, level and ship passes, each transformed, culled, sorted and drawn.
#include "world/render.h"

#include <algorithm>

#include "records/game.h"
#include "world/depth_sort.h"
#include "world/draw_pass.h"
#include "world/transform.h"

namespace vyrex {

namespace {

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
