// Keys tapped between two frames: a release that comes before the game had a frame to see the press waits for one.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vyrex {

// The game reads the key table once a frame, so a key pressed and released between two frames
// would never be seen down; test drivers, on-screen keyboards and remote desktops send keys just
// so. A host passes every key's set-1 bytes through here before posting them to the hooked
// handler, and tells it when a frame has run.
class QuickTaps {
public:
    // Whether bytes go to the handler now. A release of a key pressed since the last frame is
    // kept instead, to go once a frame has run; a press of a key whose release is kept takes that
    // release back, since the key is down again.
    bool PassNow(const std::vector<uint8_t>& bytes);
    // A frame has run: the releases kept, in the order they came, to be posted now.
    std::vector<std::vector<uint8_t>> FrameRan();

private:
    std::array<bool, 128> pressedThisFrame_{};
    std::vector<std::vector<uint8_t>> kept_;
};

}  // namespace vyrex
