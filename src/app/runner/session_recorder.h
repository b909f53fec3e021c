// Writes a session as a headless input script, so the headless runner replays it to the same state.
#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "platform/input_log.h"

namespace vyrex {

class SessionRecorder : public InputLog {
public:
    // Starts the script: the clock advances only where a clock line says so.
    explicit SessionRecorder(std::unique_ptr<std::ostream> out);

    void Clock(double seconds) override;
    // One byte the keyboard sent to the hooked key table.
    void KeyboardByte(uint8_t byte) override;
    // One entry that reached the keyboard buffer: a character or "\0" + scan code.
    void BufferEntry(const std::string& entry) override;
    void Mouse(int16_t x, int16_t y, int16_t buttons) override;
    // Frames begun so far; writes the ones not yet written.
    void FramesBegun(uint64_t frames) override;
    bool good() const { return out_->good(); }

private:
    void Line(const std::string& line);

    std::unique_ptr<std::ostream> out_;
    uint64_t framesWritten_ = 0;
    double lastClock_ = 0;
};

}  // namespace vyrex
