// The game's clock: milliseconds since start-up, held still from one page flip to the next.
#pragma once
#include <cstdint>

namespace vyrex {

class FrameClock {
public:
    FrameClock();
    // Every reading of one frame is the same, so a recorded frame replays with the clock it saw.
    double Reading() const { return reading_; }
    // Takes a new reading for the frames ahead; never below the last one.
    double Advance();

private:
    uint64_t startTicks_;
    double reading_ = 0;
};

}  // namespace vyrex
