// Mouse positions from the window's output pixels to the game's screen, 0 to range inclusive.
#include "platform/sdl/mouse_mapping.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vyrex {

namespace {

// Scales a window position to game coordinates one axis at a time, and separately repacks SDL's
// button mask into the driver's bits.
int16_t MapAxis(double output, int start, int length, uint16_t range) {
    if (length <= 0) return 0;
    // With start 100, length 640 and range 319, output 420 gives 320 * 319 / 640 = 159.5, rounded
    // to 160.
    const double scaled = (output - start) * range / length;
    return static_cast<int16_t>(std::clamp(std::nearbyint(scaled), 0.0, static_cast<double>(range)));
}

}  // namespace

ScreenPoint MapToScreen(double outputX, double outputY, const PixelRect& picture, uint16_t xRange, uint16_t yRange) {
    return {MapAxis(outputX, picture.x, picture.w, xRange), MapAxis(outputY, picture.y, picture.h, yRange)};
}

int16_t DriverButtons(uint32_t sdlButtonMask) {
    int16_t bits = 0;
    // SDL orders its bits left, middle, right, so left and right held together arrive as 5 and
    // leave as 3.
    if (sdlButtonMask & SDL_BUTTON_LMASK) bits |= 1;
    if (sdlButtonMask & SDL_BUTTON_RMASK) bits |= 2;
    if (sdlButtonMask & SDL_BUTTON_MMASK) bits |= 4;
    return bits;
}

}  // namespace vyrex
