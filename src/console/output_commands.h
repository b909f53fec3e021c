// The two commands that draw into the page being composed: print and line.
#pragma once

namespace vyrex {

struct Game;

void PrintCommand(Game& g);
void LineCommand(Game& g);

}  // namespace vyrex
