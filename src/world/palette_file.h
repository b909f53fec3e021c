// LoadPalette: pal256.pal into the colour table, then black and white fixed for pages and text.
#pragma once

struct Game;

void LoadPalette(Game& g);
