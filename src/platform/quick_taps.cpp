// Keys tapped between two frames: a release that comes before the game had a frame to see the press waits for one.
#include "platform/quick_taps.h"

#include <algorithm>
#include <utility>

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kCodeMask = 0x7F;

// The prefixes E0h and E1h belong to the code after them, not to a key of their own.
bool IsPrefix(uint8_t byte) { return byte == 0xE0 || byte == 0xE1; }

// A single key's release: every code in it is a break. Pause's sequence, makes and breaks at
// once, is what the keyboard itself sends and is never held apart.
bool IsRelease(const std::vector<uint8_t>& bytes) {
    bool any = false;
    for (const uint8_t byte : bytes) {
        if (IsPrefix(byte)) continue;
        if ((byte & kBreakBit) == 0) return false;
        any = true;
    }
    return any;
}

}  // namespace

bool QuickTaps::PassNow(const std::vector<uint8_t>& bytes) {
    if (IsRelease(bytes)) {
        const bool unseen = std::any_of(bytes.begin(), bytes.end(), [this](uint8_t byte) {
            return !IsPrefix(byte) && pressedThisFrame_[byte & kCodeMask];
        });
        if (unseen) kept_.push_back(bytes);
        return !unseen;
    }
    for (const uint8_t byte : bytes) {
        if (IsPrefix(byte)) continue;
        const uint8_t code = byte & kCodeMask;
        const bool pressed = (byte & kBreakBit) == 0;
        pressedThisFrame_[code] = pressed;
        if (!pressed) continue;
        std::erase_if(kept_, [code](const std::vector<uint8_t>& release) {
            return std::any_of(release.begin(), release.end(),
                               [code](uint8_t byte) { return !IsPrefix(byte) && (byte & kCodeMask) == code; });
        });
    }
    return true;
}

std::vector<std::vector<uint8_t>> QuickTaps::FrameRan() {
    pressedThisFrame_.fill(false);
    return std::exchange(kept_, {});
}

}  // namespace vyrex
