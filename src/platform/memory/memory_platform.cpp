// The memory host: no screen, input fed by the caller, a clock the caller sets.
#include "platform/memory/memory_platform.h"

#include "platform/machine.h"

namespace {

constexpr uint8_t kBreakBit = 0x80;

}  // namespace

void MemoryPlatform::Flip(const FrameView& page) {
    ++presentCalls;
    lastFrame = page;
}

void MemoryPlatform::WaitForKey() {
    // A script that typed nothing answers the wait with a Space: the machine then takes no key.
    if (onWaitForKey) onWaitForKey();
}

void MemoryPlatform::KeyDown(uint8_t scanCode) {
    machine().PostKey({static_cast<uint8_t>(scanCode & ~kBreakBit)}, {});
}

void MemoryPlatform::KeyUp(uint8_t scanCode) { machine().PostKey({static_cast<uint8_t>(scanCode | kBreakBit)}, {}); }

void MemoryPlatform::TypeCharacter(char c) { machine().PostKey({}, std::string(1, c)); }

void MemoryPlatform::TypeExtendedKey(uint8_t scanCode) {
    machine().PostKey({}, std::string{'\0', static_cast<char>(scanCode)});
}

void MemoryPlatform::MouseEvent(int16_t x, int16_t y, int16_t buttons) { machine().PostMouse(x, y, buttons); }

void MemoryPlatform::SetClock(double seconds) { machine().SetClock(seconds); }
