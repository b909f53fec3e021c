// The sine and cosine tables by whole degree, built once at start-up.
#pragma once

struct GameState;

// sintable[i] and costable[i] for i = 0..360, with the game's pi of 3.142.
void BuildAngleTables(GameState& state);
