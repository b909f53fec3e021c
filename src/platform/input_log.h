// What a host tells of the input the game received, for a recording: clock readings, keys, mouse events, frames.
#pragma once
#include <cstdint>
#include <string>

namespace vyrex {

// The host calls these in the order the game received the input, so a log replays to the same state.
class InputLog {
public:
    virtual ~InputLog() = default;
    virtual void Clock(double seconds) = 0;
    // One byte the keyboard sent to the hooked key table.
    virtual void KeyboardByte(uint8_t byte) = 0;
    // One entry that reached the keyboard buffer: a character or "\0" + scan code.
    virtual void BufferEntry(const std::string& entry) = 0;
    virtual void Mouse(int16_t x, int16_t y, int16_t buttons) = 0;
    // Frames begun so far.
    virtual void FramesBegun(uint64_t frames) = 0;
};

}  // namespace vyrex
