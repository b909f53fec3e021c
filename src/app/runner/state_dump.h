// The state dump of the headless runner: every record of the game as one JSON object.
#pragma once
#include <string>

namespace vyrex {

struct Game;

std::string StateDump(const Game& g);

}  // namespace vyrex
