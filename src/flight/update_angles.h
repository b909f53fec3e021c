// UpdateAngles: move by the speeds, turn by the rates, and swing the drawn ship back to rest.
#pragma once

struct Game;

void UpdateAngles(Game& g);
