// The screenshot writer: a rectangle of the active page as an 8-bit BMP with the colour table.
#pragma once
#include <string>

namespace vyrex {

struct Game;

void WriteScreenshot(Game& g, std::string& fileName, float x1, float y1, float x2, float y2, float bitsPerPixel,
                     float& counter);

}  // namespace vyrex
