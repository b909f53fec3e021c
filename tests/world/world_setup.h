// A game set up as start-up leaves it for the world: tables allocated, trigonometry, first values.
#pragma once
#include "shell/angle_tables.h"
#include "shell/game.h"
#include "shell/start_values.h"

inline void SetStartView(GameState& s) {
    AllocateLineTables(s);
    BuildAngleTables(s);
    SetFirstFlightValues(s);
    s.levelfile = "level.3dl";
    s.shipfile = "nship.3dl";
    s.constphi = 95;
    s.per = 256;
    s.gridon = 1;
}
