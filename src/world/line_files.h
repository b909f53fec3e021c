// LoadLevel and LoadShip: the .3dl line files, read item by item into the level and ship tables.
#pragma once

namespace vyrex {

struct Game;

// The palette, the level file, then the spiral and the grid.
void LoadLevel(Game& g);
void LoadShip(Game& g);

}  // namespace vyrex
