// The window's own keys for captures: F12 a picture of the shown page, Shift+F12 an animation on or off.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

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
// asked since the flip before. While a still picture waits for its key (the welcome screen), it
// is told of F12 with that picture; an animation asked for then starts at the first flip.
using FlipWatcher = std::function<void(const FrameView& shown, double seconds, const CaptureRequests& asked)>;

// A copy of a still picture the host was handed, for F12 while it is on show.
class StillPicture {
public:
    void Keep(const FrameView& picture);
    // The copy, rows without padding; nothing before the first Keep.
    FrameView view() const { return {pixels_.data(), width_, height_, width_, &colours_}; }

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    ColourTable colours_{};
};

}  // namespace vyrex
