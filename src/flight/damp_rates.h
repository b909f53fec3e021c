// DampRates: speeds and rates die away a fixed fraction every frame.
#pragma once

struct Game;

void DampRates(Game& g);
