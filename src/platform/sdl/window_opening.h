// Where a new window opens: the remembered place when it is still on a display, else centred.
#pragma once
#include "platform/sdl/window_place.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// A display that is no longer there gives the first; a size of 0 x 0 the largest whole
// multiple of 800 x 600 that leaves room; a place on no display the centre of the chosen one.
WindowPlace OpeningPlace(const WindowSettings& settings);

}  // namespace vyrex
