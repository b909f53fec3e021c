// The clock as the game reads it, for pacing scripts.
#pragma once

struct Game;

// Seconds since start as a single.
float ReadClock(Game& g);
