// The game's icon on its window, the same picture as the desktop icons.
#pragma once


struct SDL_Window;

namespace vyrex {

void SetWindowIcon(SDL_Window* window);

}  // namespace vyrex
