// SDL events as a player's keyboard and mouse would send them, pushed onto SDL's queue.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace vyrex {

void PushKey(SDL_Scancode scancode, bool down, uint16_t modifiers = KMOD_NONE);
void PushText(const char* utf8);
// A key pressed and released, with the text it types.
void Press(SDL_Scancode scancode, const char* text = nullptr, uint16_t modifiers = KMOD_NONE);
void PushWindowClose();
// The window minimised, restored, hidden or shown, as the window manager tells of it.
void PushWindowEvent(SDL_WindowEventID event);
void PushMouseMotion(int x, int y);
void PushMouseButton(uint8_t button, bool down, int x, int y);

}  // namespace vyrex
