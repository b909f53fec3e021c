// Page flips paced at 60 a second on the browser's clock, whatever the display's refresh rate.
#pragma once

class FrameSchedule {
public:
    static constexpr double kPeriodMs = 1000.0 / 60.0;

    // Milliseconds to wait after a flip at nowMs before the next frame starts. A flip more than a
    // period behind its slot (a tab in the background, a slow machine) starts the schedule afresh
    // rather than running the missed frames in a burst.
    double WaitAfterFlip(double nowMs);

private:
    double deadline_ = 0;
    bool started_ = false;
};
