// LoadPalette: pal256.pal into the colour table, then black and white fixed for pages and text.
#pragma once

namespace vyrex {

struct Game;

void LoadPalette(Game& g);

}  // namespace vyrex
