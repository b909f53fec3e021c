// The memory host: no screen, input fed by the caller, a clock the caller sets.
#include "platform/memory/memory_host.h"

#include "platform/machine.h"

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;

}  // namespace

void MemoryHost::Flip(const FrameView& page) {
    ++presentCalls;
    lastFrame = page;
}

void MemoryHost::WaitForKey() {
    // A script that typed nothing answers the wait with a Space: the machine then takes no key.
    if (onWaitForKey) onWaitForKey();
}

void MemoryHost::KeyDown(uint8_t scanCode) { machine().PostKey({static_cast<uint8_t>(scanCode & ~kBreakBit)}, {}); }

void MemoryHost::KeyUp(uint8_t scanCode) { machine().PostKey({static_cast<uint8_t>(scanCode | kBreakBit)}, {}); }

void MemoryHost::TypeCharacter(char c) { machine().PostKey({}, std::string(1, c)); }

void MemoryHost::TypeExtendedKey(uint8_t scanCode) {
    machine().PostKey({}, std::string{'\0', static_cast<char>(scanCode)});
}

void MemoryHost::MouseEvent(int16_t x, int16_t y, int16_t buttons) { machine().PostMouse(x, y, buttons); }

void MemoryHost::SetClock(double seconds) { machine().SetClock(seconds); }

}  // namespace vyrex
