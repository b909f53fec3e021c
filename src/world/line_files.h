// The level, ship model and palette files, and the generated spiral and grid.
#pragma once

struct Game;

void LoadPalette(Game& g);
void LoadLevel(Game& g);
void LoadShip(Game& g);
void MakeSpiral(Game& g, int first);
void MakeGrid(Game& g);
