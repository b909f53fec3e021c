// The values start-up gives the game's tables and flight state, for start-up and for tests.
#include "shell/start_values.h"

#include "records/game.h"

namespace vyrex {

void AllocateLineTables(GameState& s) {
    s.sortorder.assign(kLineTableEntries, 0);
    s.drawlist.assign(kLineTableEntries, LineRecord{});
    s.depthkey.assign(kLineTableEntries, 0.0f);
    s.levellines.assign(kLineTableEntries, LineRecord{});
}

void SetFirstLineAndPitch(Game& g) {
    // The console opens on line 6, so its seven rows show lines that exist.
    g.console.current = 6;
    g.state.constphi = 95;
}

void SetLineFileNames(GameState& s) {
    s.levelfile = "level.3dl";
    s.shipfile = "nship.3dl";
}

void SetFirstViewValues(GameState& s) {
    s.gridon = 1;
    // Nothing changes the perspective distance afterwards.
    s.per = 256;
}

void SetFirstFlightValues(GameState& s) {
    s.dz = 10;
    s.sdy = 3;
    s.centrex = 400;
    s.centrey = 300;
    s.theta = 90;
    s.phi = 90;
    s.stheta = 90;
    s.sphi = 90;
}

}  // namespace vyrex
