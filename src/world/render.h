// RenderWorld: the grid, level and ship passes, each transformed, culled, sorted and drawn.
#pragma once

namespace vyrex {

struct Game;

void RenderWorld(Game& g);

}  // namespace vyrex
