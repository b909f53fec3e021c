// The mouse pointer over the picture: hidden on the full screen, and in a window once it has rested a moment.
#pragma once
#include <cstdint>

namespace vyrex {

class IdlePointer {
public:
    // How long the pointer rests in a window before it is hidden.
    static constexpr uint64_t kRestMs = 2000;

    explicit IdlePointer(uint64_t nowMs) : movedMs_(nowMs) {}
    // The pointer moved: in a window it shows again.
    void Moved(uint64_t nowMs) { movedMs_ = nowMs; }
    // Whether the pointer is to be hidden now.
    bool Hidden(bool fullscreen, uint64_t nowMs) const { return fullscreen || nowMs - movedMs_ >= kRestMs; }
    // Hides or shows SDL's pointer as Hidden says, when that changed (always the first time: SDL
    // keeps the pointer's state from an earlier window).
    void Update(bool fullscreen, uint64_t nowMs);

private:
    uint64_t movedMs_;
    bool hidden_ = false;
    bool set_ = false;
};

}  // namespace vyrex
