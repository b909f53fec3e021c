// The flight rules of every frame: UpdateAngles, FlightStep and DampRates, each in the game's own order of steps.
#pragma once

namespace vyrex {

struct Game;

// Frame step 7: move by the speeds, turn by the rates, and swing the drawn ship back to rest.
void UpdateAngles(Game& g);
// Frame step 8: speed along the heading, lift from the ship's pitch, gravity and the floor.
void FlightStep(Game& g);
// Frame step 9: speeds and rates die away a fixed fraction every frame.
void DampRates(Game& g);

}  // namespace vyrex
