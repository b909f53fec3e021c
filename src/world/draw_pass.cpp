// DrawPass: the current draw list projected, clipped and drawn, in list or in sorted order.
#include "world/draw_pass.h"

#include <cmath>
#include <cstdint>

#include "display/primitives.h"
#include "records/game.h"
#include "world/clip_line.h"
#include "world/draw_range.h"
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

}  // namespace vyrex
