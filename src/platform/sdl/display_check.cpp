// Whether SDL's video came up on a display a player can see.
#include "platform/sdl/display_check.h"

#include <SDL.h>

namespace vyrex {

namespace {

// Decided: nobody could see the game or press its key on such a driver.
bool OnlyAnInvisibleDisplay() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((requested && *requested) || !driver) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

}  // namespace

std::string StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    if (!OnlyAnInvisibleDisplay()) return {};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "No display found to open a window on";
}

}  // namespace vyrex
