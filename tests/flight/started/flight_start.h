// The flight state as start-up leaves it, and one frame's flight steps.
#pragma once
#include <initializer_list>

#include "flight/flight_rules.h"
#include "flight/key_bindings.h"
#include "flight/keyboard.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"

namespace vyrex {

// The tables and first values start-up gives the flight, by start-up's own routines.
inline void SetFlightStart(Game& g) {
    BuildAngleTables(g.state);
    SetFirstViewValues(g.state);
    SetFirstFlightValues(g.state);
}

// The flight part of a frame, in frame order.
inline void FlyOneFrame(Game& g) {
    HandleKeys(g);
    UpdateAngles(g);
    FlightStep(g);
    DampRates(g);
}

}  // namespace vyrex
