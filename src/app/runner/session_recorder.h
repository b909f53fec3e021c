// Writes a session as a headless input script from what the machine routed, so the headless runner replays it to the same state.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/input_log.h"

namespace vyrex {

// Given to the machine (Machine::LogInput), it writes each input as the line of the input
// script that delivers it again, and at each page flip the frames begun since the last one.
class SessionRecorder : public InputLog {
public:
    // Starts the script, header (comment lines) after its first line, and writes it out at once:
    // the clock advances only where a clock line says so. framesBegun reads the game's count of
    // frames begun.
    SessionRecorder(std::unique_ptr<std::ostream> out, std::function<uint64_t()> framesBegun,
                    const std::string& header = "");

    void Clock(double seconds) override;
    void KeyboardByte(uint8_t byte) override;
    void BufferEntry(const std::string& entry) override;
    void Mouse(int16_t x, int16_t y, int16_t buttons) override;
    void PageFlip() override { WriteFrames(); }
    // The frames of the last flip and after it: the recording is complete.
    void End() override;
    bool good() const { return out_->good(); }

private:
    void WriteFrames();
    void Line(const std::string& line);

    std::unique_ptr<std::ostream> out_;
    std::function<uint64_t()> framesBegun_;
    uint64_t framesWritten_ = 0;
    double lastClock_ = 0;
};

}  // namespace vyrex
