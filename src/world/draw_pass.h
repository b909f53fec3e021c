// DrawPass: the current draw list projected, clipped and drawn, in list or in sorted order.
#pragma once

namespace vyrex {

struct Game;

// Sorted: farthest first, from sortorder; otherwise in the order the entries were made.
void DrawPass(Game& g, bool sorted);

}  // namespace vyrex
