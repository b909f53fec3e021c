// The two commands that draw into the page being composed: print and line.
#pragma once

struct Game;

void PrintCommand(Game& g);
void LineCommand(Game& g);
