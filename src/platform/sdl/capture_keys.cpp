// The window's own keys for captures: F12 a picture of the shown page, Shift+F12 an animation on or off.
#include "platform/sdl/capture_keys.h"

#include <SDL.h>

namespace vyrex {

bool IsCaptureScancode(int scancode) { return scancode == SDL_SCANCODE_F12; }

bool IsCaptureKey(const SDL_KeyboardEvent& key) { return IsCaptureScancode(key.keysym.scancode); }

void NoteCaptureKey(const SDL_KeyboardEvent& key, CaptureRequests& requests) {
    if (key.type != SDL_KEYDOWN || key.repeat || !IsCaptureKey(key)) return;
    if (key.keysym.mod & KMOD_SHIFT) requests.animation = !requests.animation;
    else requests.picture = true;
}

}  // namespace vyrex
