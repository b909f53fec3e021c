// FlightStep: speed along the heading, lift from the ship's pitch, gravity and the floor.
#pragma once

namespace vyrex {

struct Game;

void FlightStep(Game& g);

}  // namespace vyrex
