// Whether a window manager looks after the window, which full screen through SDL relies on.
#pragma once


struct SDL_Window;

namespace vyrex {

// False only on a bare X server, where nothing answers a request for the full screen and the
// window has to cover the display itself.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace vyrex
