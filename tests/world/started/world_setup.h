// A game set up as start-up leaves it for the world, by start-up's own routines: tables
// allocated, the camera's pitch, the file names, the view, trigonometry and first values.
#pragma once
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"

namespace vyrex {

inline void SetStartView(Game& g) {
    AllocateLineTables(g.state);
    SetFirstLineAndPitch(g);
    SetLineFileNames(g.state);
    SetFirstViewValues(g.state);
    BuildAngleTables(g.state);
    SetFirstFlightValues(g.state);
}

}  // namespace vyrex
