// UpdateAngles: move by the speeds, turn by the rates, and swing the drawn ship back to rest.
#pragma once

namespace vyrex {

struct Game;

void UpdateAngles(Game& g);

}  // namespace vyrex
