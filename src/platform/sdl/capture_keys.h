// The window's own keys for captures: F12 a picture of the shown page, Shift+F12 an animation on or off.
#pragma once
#include <functional>

#include "platform/video_hardware.h"


struct SDL_KeyboardEvent;

namespace vyrex {

// What the capture keys asked for since the last page flip.
struct CaptureRequests {
    bool picture = false;
    bool animation = false;  // start an animation, or finish the one running
};

// Whether the key is a capture key; the game never gets these keys, pressed or released.
bool IsCaptureKey(const SDL_KeyboardEvent& key);
// Whether the key of this SDL scancode is the capture key, whatever is held with it.
bool IsCaptureScancode(int scancode);
// Notes what a capture key's press asks for; a held key's repeats ask nothing more.
void NoteCaptureKey(const SDL_KeyboardEvent& key, CaptureRequests& requests);

// Told of every page flip: the page now on show, the clock's reading at it, and what the keys
// asked since the flip before.
using FlipWatcher = std::function<void(const FrameView& shown, double seconds, const CaptureRequests& asked)>;

}  // namespace vyrex
