// The sine and cosine tables by whole degree, built once at start-up, and the entry an angle reads.
#pragma once

namespace vyrex {

struct GameState;

// sintable[i] and costable[i] for i = 0..360, with the game's pi of 3.142.
void BuildAngleTables(GameState& state);
// An angle in degrees as its index into the tables: rounded, halves to even.
int AngleIndex(float degrees);

}  // namespace vyrex
