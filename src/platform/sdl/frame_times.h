// How long the game's own frames took and how far apart the pictures reached the display, over the last few seconds.
#pragma once
#include <deque>

namespace vyrex {

// How far back the graph looks, in seconds.
inline constexpr double kFrameTimesSpan = 4;

// One measure: when it was taken, and how long it was, both in seconds.
struct TimedSpan {
    double at = 0;
    double length = 0;
};

// The host tells it, by its own clock in seconds, when the game handed it a page and when the
// game went on; the time between the two is the host's, so the game's frame is the time from
// one flip's end to the next flip's start.
class FrameTimes {
public:
    void FlipEntered(double now);
    void FlipLeft(double now);
    void Presented(double now);
    // The game's frames and the intervals between presents, oldest first, none older than the span.
    const std::deque<TimedSpan>& gameFrames() const { return gameFrames_; }
    const std::deque<TimedSpan>& presentIntervals() const { return presents_; }

private:
    void Forget(double now);

    std::deque<TimedSpan> gameFrames_;
    std::deque<TimedSpan> presents_;
    double left_ = -1;  // when the last flip ended; below 0 before the first
    double lastPresent_ = -1;
};

}  // namespace vyrex
