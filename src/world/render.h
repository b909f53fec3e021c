// RenderWorld and DrawPass: the grid, level and ship passes, each transformed, culled, sorted and drawn.
#pragma once

namespace vyrex {

struct Game;

void RenderWorld(Game& g);
// Sorted: farthest first, from sortorder; otherwise in the order the entries were made.
void DrawPass(Game& g, bool sorted);

}  // namespace vyrex
