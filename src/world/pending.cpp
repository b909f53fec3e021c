// Placeholders so the game links while the world is written; each goes when its routine lands.
#include "shell/game.h"
#include "world/line_files.h"
#include "world/render.h"

void LoadPalette(Game&) {}
void LoadLevel(Game&) {}
void LoadShip(Game&) {}
void MakeSpiral(Game&, int) {}
void MakeGrid(Game&) {}
void RenderWorld(Game&) {}
