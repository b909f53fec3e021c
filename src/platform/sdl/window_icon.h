// The game's icon on its window, the same picture as the desktop icons.
#pragma once

struct SDL_Window;

void SetWindowIcon(SDL_Window* window);
