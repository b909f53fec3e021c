// Where a new window opens: the remembered place when it is still on a display, else centred.
#include "platform/sdl/window_opening.h"

#include <SDL.h>

#include <algorithm>

namespace vyrex {

namespace {

// The largest whole multiple of the game's screen that leaves room on the display.
int OpeningScale(int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return std::max(1, std::min((usable.w - 64) / kScreenW, (usable.h - 96) / kScreenH));
}

bool OnSomeDisplay(const SDL_Rect& window) {
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_HasIntersection(&bounds, &window)) return true;
    }
    return false;
}

}  // namespace

WindowPlace OpeningPlace(const WindowSettings& settings) {
    WindowPlace place;
    // Decided: a display that is gone counts as the first, and a place on no display opens centred.
    place.display = settings.display < SDL_GetNumVideoDisplays() ? settings.display : 0;
    place.fullscreen = settings.fullscreen;
    if (settings.width > 0 && settings.height > 0) {
        place.width = settings.width;
        place.height = settings.height;
    } else {
        const int scale = OpeningScale(place.display);
        place.width = kScreenW * scale;
        place.height = kScreenH * scale;
    }
    if (settings.position) {
        const SDL_Rect there{settings.position->x, settings.position->y, place.width, place.height};
        if (OnSomeDisplay(there)) {
            place.position = *settings.position;
            return place;
        }
    }
    SDL_Rect bounds{0, 0, place.width, place.height};
    SDL_GetDisplayBounds(place.display, &bounds);
    place.position = {bounds.x + (bounds.w - place.width) / 2, bounds.y + (bounds.h - place.height) / 2};
    return place;
}

}  // namespace vyrex
