// When each page flip of the game may come: a fixed number a second, whatever the display's rate.
#pragma once
#include <cstdint>

namespace vyrex {

class FrameSchedule {
public:
    FrameSchedule(uint64_t ticksPerSecond, int fps);

    // Called at each flip, at tick now: the tick at which the game may go on to its next frame.
    // The flips keep to a fixed grid; a flip that comes late is followed at once by the next,
    // until the game is back on the grid, unless it fell so far behind that catching up would
    // show as a burst of speed: then the grid starts afresh from now.
    uint64_t NextStart(uint64_t now);
    uint64_t period() const { return ticksPerSecond_ / fps_; }
    // Whether the last flip came late and the next frame follows at once to catch up.
    bool behind() const { return behind_; }
    // The tick on the grid of the frame NextStart last let go on, whether it goes on then or late.
    uint64_t due() const { return due_; }

private:
    uint64_t Due(uint64_t frame) const;

    uint64_t ticksPerSecond_;
    uint64_t fps_;
    bool started_ = false;
    uint64_t origin_ = 0;
    uint64_t frames_ = 0;
    bool behind_ = false;
    uint64_t due_ = 0;
};

}  // namespace vyrex
