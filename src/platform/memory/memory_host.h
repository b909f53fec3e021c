// The memory host: no screen, input fed by the caller, a clock the caller sets.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/host.h"

namespace vyrex {

class MemoryHost : public Host {
public:
    void Show(const FrameView&) override {}
    void Blank(int, int) override {}
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override {}

    // Input, delivered at once as the interrupt and the keyboard buffer of the old machine would.
    void KeyDown(uint8_t scanCode);
    void KeyUp(uint8_t scanCode);
    void TypeCharacter(char c);  // one character into the keyboard buffer
    void TypeExtendedKey(uint8_t scanCode);  // code 0 and the scan code
    void MouseEvent(int16_t x, int16_t y, int16_t buttons);
    virtual void SetClock(double seconds);

    // Called when the game starts its wait for a key, with the welcome screen on show.
    std::function<void()> onWaitForKey;

    // What the monitor was given, for the runner and for tests.
    int presentCalls = 0;
    FrameView lastFrame;
};

}  // namespace vyrex
