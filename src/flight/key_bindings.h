// HandleKeys and the flight key routines: the key to the console, or each flight key's step for one frame.
#pragma once

namespace vyrex {

struct Game;

void HandleKeys(Game& g);
// Escape: text mode first, then the keyboard handler goes, then the program ends.
void LeaveTheGame(Game& g);

}  // namespace vyrex
