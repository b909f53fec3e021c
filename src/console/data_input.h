// open and input: a data file read item by item into console variables.
#pragma once

namespace vyrex {

struct Game;

void OpenCommand(Game& g);
void InputCommand(Game& g);

}  // namespace vyrex
