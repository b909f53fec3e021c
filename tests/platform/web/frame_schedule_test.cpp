// The browser host's pacing: 60 flips a second however long a frame takes, and no burst after a stall.
#include <gtest/gtest.h>

#include "platform/web/frame_schedule.h"

namespace {

constexpr double kPeriod = FrameSchedule::kPeriodMs;

// Flips of frames that take workMs each, counted over ten simulated seconds after the first.
int FlipsInTenSeconds(double workMs) {
    FrameSchedule schedule;
    double now = 0;
    int flips = 0;
    while (now < 11000) {
        now += workMs;
        if (now >= 1000 && now < 11000) ++flips;
        now += schedule.WaitAfterFlip(now);
    }
    return flips;
}

TEST(FrameSchedule, HoldsSixtyFlipsASecondWhateverAFrameTakes) {
    // From a frame far quicker than the display to one that takes most of a period.
    for (double work : {0.05, 1.0, 4.0, 9.5, 16.0}) EXPECT_EQ(FlipsInTenSeconds(work), 600) << work << " ms a frame";
}

TEST(FrameSchedule, ALateFlipIsMadeUpWithinThePeriodAndAStallStartsAfresh) {
    FrameSchedule schedule;
    constexpr double kNear = 1e-9;
    EXPECT_NEAR(schedule.WaitAfterFlip(100), kPeriod, kNear);
    // 5 ms late for its slot: the next frame starts 5 ms sooner, keeping the slots where they were.
    EXPECT_NEAR(schedule.WaitAfterFlip(100 + kPeriod + 5), kPeriod - 5, kNear);
    // Half a second in the background: the slots start again from now, one period ahead.
    EXPECT_NEAR(schedule.WaitAfterFlip(700), kPeriod, kNear);
    EXPECT_NEAR(schedule.WaitAfterFlip(700 + kPeriod + 3), kPeriod - 3, kNear);
}

}  // namespace
