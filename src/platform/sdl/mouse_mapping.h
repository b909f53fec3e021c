// Mouse positions from the window's output pixels to the game's screen, 0 to range inclusive.
#pragma once
#include <cstdint>

#include "platform/sdl/picture_fit.h"

namespace vyrex {

struct ScreenPoint {
    int16_t x = 0, y = 0;
};

// A point on a bar maps to the nearest edge of the screen, as the mouse driver clamps to its range.
ScreenPoint MapToScreen(double outputX, double outputY, const PixelRect& picture, uint16_t xRange, uint16_t yRange);
// SDL's button mask as the mouse driver reported it: bit 0 left, bit 1 right, bit 2 middle.
int16_t DriverButtons(uint32_t sdlButtonMask);

}  // namespace vyrex
