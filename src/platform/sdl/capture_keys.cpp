// The window's own keys for captures: F12 a picture of the shown page, Shift+F12 an animation on or off.
#include "platform/sdl/capture_keys.h"

#include <SDL.h>

#include <cstddef>

namespace vyrex {

bool IsCaptureScancode(int scancode) { return scancode == SDL_SCANCODE_F12; }

bool IsCaptureKey(const SDL_KeyboardEvent& key) { return IsCaptureScancode(key.keysym.scancode); }

void StillPicture::Keep(const FrameView& picture) {
    width_ = picture.width;
    height_ = picture.height;
    pixels_.clear();
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.pixels + static_cast<ptrdiff_t>(y) * picture.bytesPerScanLine;
        pixels_.insert(pixels_.end(), row, row + picture.width);
    }
    colours_ = picture.colours ? *picture.colours : ColourTable{};
}

void NoteCaptureKey(const SDL_KeyboardEvent& key, CaptureRequests& requests) {
    if (key.type != SDL_KEYDOWN || key.repeat || !IsCaptureKey(key)) return;
    if (key.keysym.mod & KMOD_SHIFT) requests.animation = !requests.animation;
    else requests.picture = true;
}

}  // namespace vyrex
