// The flight state as start-up leaves it, built by hand, and one frame's flight steps.
#pragma once
#include <cmath>
#include <initializer_list>

#include "flight/damp_rates.h"
#include "flight/flight_step.h"
#include "flight/key_bindings.h"
#include "flight/keyboard.h"
#include "flight/update_angles.h"
#include "shell/game.h"

// The angle tables as start-up fills them: pi as the single 3.142, extended precision throughout.
inline void FillAngleTables(GameState& s) {
    for (int i = 0; i < kAngleTableEntries; ++i) {
        const long double radians = static_cast<long double>(i) * kPi / kHalfTurnDegrees;
        s.sintable[static_cast<size_t>(i)] = static_cast<float>(std::sin(radians));
        s.costable[static_cast<size_t>(i)] = static_cast<float>(std::cos(radians));
    }
}

inline void SetFlightStart(Game& g) {
    GameState& s = g.state;
    FillAngleTables(s);
    s.dz = 10;
    s.sdy = 3;
    s.theta = s.phi = s.stheta = s.sphi = 90;
    s.gridon = 1;
}

// The flight part of a frame, in frame order.
inline void FlyOneFrame(Game& g) {
    HandleKeys(g);
    UpdateAngles(g);
    FlightStep(g);
    DampRates(g);
}
