// What the keys and clicks of vyrex --play's window ask of its player: which key is which, where a click seeks.
#pragma once
#include <SDL.h>

#include <optional>

#include "platform/player_controls.h"
#include "platform/sdl/sdl_window.h"

namespace vyrex {

// The player's key an SDL key stands for: Space, '.', '-', '+', Left, Right and Home; none for another.
std::optional<PlayerKey> PlayerKeyOf(SDL_Scancode key);

// The part of the length (0 to 1) a click on the bar of the window's picture, width x height,
// seeks to; none for a button but the left, a click off the bar, or no picture shown.
std::optional<double> BarPartClicked(const SdlWindow& window, const SDL_MouseButtonEvent& e, int width, int height);

}  // namespace vyrex
