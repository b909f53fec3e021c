// How long the game's own frames took and how far apart the pictures reached the display, over the last few seconds.
#include "platform/sdl/frame_times.h"

namespace vyrex {

void FrameTimes::FlipEntered(double now) {
    if (left_ >= 0) gameFrames_.push_back({now, now - left_});
    Forget(now);
}

void FrameTimes::FlipLeft(double now) { left_ = now; }

void FrameTimes::Presented(double now) {
    if (lastPresent_ >= 0) presents_.push_back({now, now - lastPresent_});
    lastPresent_ = now;
    Forget(now);
}

void FrameTimes::Forget(double now) {
    for (std::deque<TimedSpan>* spans : {&gameFrames_, &presents_}) {
        while (!spans->empty() && now - spans->front().at > kFrameTimesSpan) spans->pop_front();
    }
}

}  // namespace vyrex
