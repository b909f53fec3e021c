// The bytes the PC keyboard sends for a press or a release: set-1 make and break codes, and Pause's sequence.
#include "platform/set_one_bytes.h"

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kCtrlCode = 0x1D, kNumLockCode = 0x45;

}  // namespace

std::vector<uint8_t> SetOneBytes(uint8_t makeCode, bool pressed) {
    return {static_cast<uint8_t>(pressed ? makeCode : makeCode | kBreakBit)};
}

std::vector<uint8_t> PauseBytes(bool pressed) {
    if (!pressed) return {};
    return {kCtrlCode, kNumLockCode, kCtrlCode | kBreakBit, kNumLockCode | kBreakBit};
}

}  // namespace vyrex
