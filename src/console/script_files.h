// save and load: a marked range of the line buffer to a script file and a script file back.
#pragma once

namespace vyrex {

struct Game;

void SaveCommand(Game& g);
void LoadCommand(Game& g);

}  // namespace vyrex
