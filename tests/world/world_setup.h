// A game set up as start-up leaves it for the world: tables allocated, trigonometry, first values.
#pragma once
#include "shell/angle_tables.h"
#include "shell/game.h"

inline void AllocateWorldTables(GameState& s) {
    s.levellines.assign(kLineTableEntries, LineRecord{});
    s.drawlist.assign(kLineTableEntries, LineRecord{});
    s.depthkey.assign(kLineTableEntries, 0.0f);
    s.sortorder.assign(kLineTableEntries, 0);
}

inline void SetStartView(GameState& s) {
    AllocateWorldTables(s);
    BuildAngleTables(s);
    s.levelfile = "level.3dl";
    s.shipfile = "nship.3dl";
    s.theta = s.phi = s.stheta = s.sphi = 90;
    s.dz = 10;
    s.constphi = 95;
    s.per = 256;
    s.centrex = 400;
    s.centrey = 300;
    s.sdy = 3;
    s.gridon = 1;
}
