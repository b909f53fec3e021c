// The game's icon on its window, the same picture as the desktop icons.
#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include "window_icon_pixels.h"

namespace vyrex {

void SetWindowIcon(SDL_Window* window) {
    // SDL only reads the pixels, and copies them before the surface is freed.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kWindowIconRgba), kWindowIconSide,
                                                           kWindowIconSide, 32, kWindowIconSide * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;  // a window without its icon still plays
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace vyrex
