// The values start-up gives the game's tables and flight state, for start-up and for tests.
#pragma once

struct GameState;

// The four tables of 1501 entries, all zero.
void AllocateLineTables(GameState& s);
// The aircraft's first position, view centre, ship offset and angles.
void SetFirstFlightValues(GameState& s);
