// What the machine tells of the input it routed to the game, for a recording: clock readings, keys, mouse events, flips.
#pragma once
#include <cstdint>
#include <string>

namespace vyrex {

// Told in the order the game received the input, so a log replays to the same state whatever
// host the input came from.
class InputLog {
public:
    virtual ~InputLog() = default;
    virtual void Clock(double seconds) = 0;
    // One byte the keyboard sent to the hooked key table.
    virtual void KeyboardByte(uint8_t byte) = 0;
    // One entry that reached the keyboard buffer: a character or "\0" + scan code.
    virtual void BufferEntry(const std::string& entry) = 0;
    // A mouse event as the hooked handler got it.
    virtual void Mouse(int16_t x, int16_t y, int16_t buttons) = 0;
    // A page flip: the frames begun before it have had all their input.
    virtual void PageFlip() = 0;
    // The game has ended: nothing more comes.
    virtual void End() = 0;
};

}  // namespace vyrex
