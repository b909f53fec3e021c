// When each page flip of the game may come: a fixed number a second, whatever the display's rate.
#include "platform/frame_schedule.h"

namespace vyrex {

namespace {

constexpr uint64_t kMaxLagFrames = 4;

}  // namespace

FrameSchedule::FrameSchedule(uint64_t ticksPerSecond, int fps)
    : ticksPerSecond_(ticksPerSecond), fps_(static_cast<uint64_t>(fps > 0 ? fps : 1)) {}

uint64_t FrameSchedule::Due(uint64_t frame) const {
    // Whole seconds and the rest apart, so the grid neither overflows nor gathers rounding.
    return origin_ + frame / fps_ * ticksPerSecond_ + frame % fps_ * ticksPerSecond_ / fps_;
}

// Mended: a frame ran per vsync'd present, so a faster display flew the aircraft faster; the
// flips now keep to the game's own grid.
uint64_t FrameSchedule::NextStart(uint64_t now) {
    behind_ = false;
    if (started_) {
        const uint64_t due = Due(++frames_);
        due_ = due;
        if (now <= due) return due;
        // Decided: a late flip is followed at once; too far behind, the grid starts afresh from now.
        behind_ = now - due <= kMaxLagFrames * period();
        if (behind_) return now;
    }
    started_ = true;
    origin_ = now;
    frames_ = 0;
    due_ = now;
    return now;
}

}  // namespace vyrex
