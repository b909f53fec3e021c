// save and load: a marked range of the line buffer to a script file and a script file back.
#pragma once

struct Game;

void SaveCommand(Game& g);
void LoadCommand(Game& g);
