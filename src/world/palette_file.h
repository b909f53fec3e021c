// LoadPalette: pal256.pal into the colour table, then black and white fixed for pages and text.
#pragma once

namespace vyrex {

struct Game;
struct VideoState;
class NumberFile;

void LoadPalette(Game& g);
// The entries of a palette file into the colour table, up to the one of index 255, then black and
// white fixed: what LoadPalette does with the file it opens.
void ReadPalette(VideoState& video, NumberFile& file);

}  // namespace vyrex
