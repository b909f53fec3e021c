// DampRates: speeds and rates die away a fixed fraction every frame.
#pragma once

namespace vyrex {

struct Game;

void DampRates(Game& g);

}  // namespace vyrex
