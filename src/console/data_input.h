// open and input: a data file read item by item into console variables.
#pragma once

struct Game;

void OpenCommand(Game& g);
void InputCommand(Game& g);
