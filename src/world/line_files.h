// LoadLevel and LoadShip: the .3dl line files, read item by item into the level and ship tables.
#pragma once

namespace vyrex {

struct Game;
struct GameState;
class NumberFile;

// The level file's coordinates are multiplied by this as they are read; the ship model's are not.
inline constexpr double kLevelScale = 3.0;

// The palette, the level file, then the spiral and the grid.
void LoadLevel(Game& g);
void LoadShip(Game& g);

// The records of a level file into levellines from entry 0, scaled, up to its end record: how many.
int ReadLevelLines(GameState& s, NumberFile& file);
// The records of a ship model file into shiplines from entry 0, up to its end: how many.
int ReadShipLines(GameState& s, NumberFile& file);

}  // namespace vyrex
