// Page flips paced at 60 a second on the browser's clock, whatever the display's refresh rate.
#include "platform/web/frame_schedule.h"

double FrameSchedule::WaitAfterFlip(double nowMs) {
    if (!started_ || nowMs > deadline_ + kPeriodMs) deadline_ = nowMs;
    started_ = true;
    deadline_ += kPeriodMs;
    return deadline_ > nowMs ? deadline_ - nowMs : 0;
}
