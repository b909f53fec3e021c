// The values start-up gives the game's tables and flight state, for start-up and for tests.
#pragma once

namespace vyrex {

struct Game;
struct GameState;

// Step 6: the four tables of 1501 entries, all zero.
void AllocateLineTables(GameState& s);
// Step 7: the console's first typed line and the world camera's pitch.
void SetFirstLineAndPitch(Game& g);
// Step 8: the names of the level and ship model files.
void SetLineFileNames(GameState& s);
// Step 10: the grid on and the perspective distance.
void SetFirstViewValues(GameState& s);
// Step 13: the aircraft's first position, view centre, ship offset and angles.
void SetFirstFlightValues(GameState& s);

}  // namespace vyrex
