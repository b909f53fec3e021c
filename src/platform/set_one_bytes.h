// The bytes the PC keyboard sends for a press or a release: set-1 make and break codes, and Pause's sequence.
#pragma once
#include <cstdint>
#include <vector>

namespace vyrex {

// The key's make code on the press, the same code with the break bit on the release.
std::vector<uint8_t> SetOneBytes(uint8_t makeCode, bool pressed);
// Pause has no code of its own: it sends Ctrl and Num Lock, made and broken, on the press, and
// nothing on the release.
std::vector<uint8_t> PauseBytes(bool pressed);

}  // namespace vyrex
