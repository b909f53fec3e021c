// The fixed frame rate's grid on a fake clock, as the window and the web page both keep to it.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/frame_schedule.h"

namespace vyrex {

namespace {

constexpr uint64_t kTicks = 1'000'000;  // a microsecond clock

}  // namespace

TEST(FrameSchedule, FlipsKeepToTheGridHoweverLongEachFrameTook) {
    FrameSchedule schedule(kTicks, 60);
    EXPECT_EQ(schedule.NextStart(5000), 5000u);  // the first flip waits for nothing
    uint64_t now = 5000;
    for (int frame = 1; frame <= 120; ++frame) {
        now += frame % 3 == 0 ? 15000 : 2000;  // some frames are quick, some nearly a whole period
        const uint64_t next = schedule.NextStart(now);
        // 1/60 s does not divide a microsecond clock: the grid rounds each flip, never gathers it.
        ASSERT_EQ(next, 5000 + frame / 60 * kTicks + frame % 60 * kTicks / 60) << frame;
        now = next;
    }
    EXPECT_EQ(now, 5000 + 2 * kTicks);
}

TEST(FrameSchedule, LateFlipsAreCaughtUpAndOneFarBehindStartsAFreshGrid) {
    FrameSchedule schedule(kTicks, 50);  // 20 ms a frame
    schedule.NextStart(0);
    EXPECT_FALSE(schedule.behind());
    EXPECT_EQ(schedule.NextStart(30000), 30000u);  // due at 20 ms: on at once
    EXPECT_TRUE(schedule.behind());
    EXPECT_EQ(schedule.due(), 20000u);  // late, its place on the grid is kept for its clock reading
    EXPECT_EQ(schedule.NextStart(31000), 40000u);  // and back on the grid
    EXPECT_FALSE(schedule.behind());
    // Four whole frames behind (due at 60 ms) is caught up: the next frames follow at once.
    EXPECT_EQ(schedule.NextStart(140000), 140000u);
    EXPECT_EQ(schedule.NextStart(140100), 140100u);
    EXPECT_EQ(schedule.NextStart(140200), 140200u);
    EXPECT_EQ(schedule.NextStart(140300), 140300u);
    EXPECT_EQ(schedule.NextStart(140400), 140400u);
    EXPECT_EQ(schedule.NextStart(140500), 160000u);

    FrameSchedule stalled(kTicks, 50);
    stalled.NextStart(0);
    EXPECT_EQ(stalled.NextStart(20000 + 80001), 100001u);  // a tick more: the grid starts again
    EXPECT_FALSE(stalled.behind());
    EXPECT_EQ(stalled.NextStart(100500), 120001u);
}

}  // namespace vyrex
