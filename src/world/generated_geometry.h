// MakeSpiral and MakeGrid: the lines the game builds itself, the spiral overhead and the ground grid.
#pragma once

namespace vyrex {

struct Game;

// Lines of the spiral, stored in the level table behind the level file's own lines.
inline constexpr int kSpiralLines = 360;
// The ground grid spans -50000 to 50000 on both axes of the plane z = 255.
inline constexpr float kGridHalfWidth = 50000;
inline constexpr float kGroundHeight = 255;

void MakeSpiral(Game& g, int first);
void MakeGrid(Game& g);

}  // namespace vyrex
