// HandleKeys: console mode hands the key to the console, flight mode polls the ten flight keys.
#pragma once

namespace vyrex {

struct Game;

void HandleKeys(Game& g);
// Escape: text mode first, then the keyboard handler goes, then the program ends.
void LeaveTheGame(Game& g);

}  // namespace vyrex
