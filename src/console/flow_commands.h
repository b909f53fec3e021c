// The commands that steer a script: gosub and return, loop, if.
#pragma once

namespace vyrex {

struct Game;

void GosubCommand(Game& g);
void ReturnCommand(Game& g);
void IfCommand(Game& g);
void LoopCommand(Game& g);

}  // namespace vyrex
