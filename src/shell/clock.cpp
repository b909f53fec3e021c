// The clock as the game reads it, for pacing scripts.
#include "shell/clock.h"

#include "shell/game.h"

// The game holds its clock in a single; the machine's seconds never run backwards or wrap.
float ReadClock(Game& g) { return static_cast<float>(g.machine.Seconds()); }
