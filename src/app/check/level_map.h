// A level's map from above, drawn by the game's own line and text drawers: the grid, the lines, the ship at the start.
#pragma once

#include "app/check/level_start.h"
#include "app/runner/page_picture.h"

namespace vyrex {

// The map of a started level, a page of the game's size in its palette: the ground grid, then
// the level's lines and the spiral as the level table holds them, then the ship model at the
// start, turned to its heading, with an arrow ahead. The frame fits the level's own lines and
// the start; the game's page it is drawn on is the one the next frame would clear.
PagePicture LevelMap(StartedLevel& level);

}  // namespace vyrex
