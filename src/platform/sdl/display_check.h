// Whether SDL's video came up on a display a player can see.
#pragma once
#include <string>

namespace vyrex {

// Starts SDL's video; "" when it runs on a display, else why there is none to open a window on.
// Without a display SDL falls back to a driver that draws into memory, which counts as no
// display unless that driver was asked for by name in SDL_VIDEODRIVER.
std::string StartVideo();

}  // namespace vyrex
