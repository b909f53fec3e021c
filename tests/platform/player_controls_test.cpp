// The player's keys pause, step, set the speed within its range and seek within the recording.
#include "platform/player_controls.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vyrex {

// Feeds key presses, bar positions and input times to a PlayerControls and reads the outcome back
// through its getters and Take calls. Key gets the current position and the recording's length
// after the key itself, and the expected seeks depend on both. TakeStep and TakeSeek consume what
// they return, so the order of the calls inside a test matters. Each test builds its own controls,
// and nothing carries over between them.
TEST(PlayerControls, AStepIsOneFrameAndOnlyWhilePaused) {
    PlayerControls controls;
    // Pressed while running, this step is dropped, not saved: after the pause below, two presses
    // give exactly two steps.
    controls.Key(PlayerKey::Step, 0, 10);
    EXPECT_FALSE(controls.TakeStep()) << "a step only while paused";
    controls.Key(PlayerKey::Pause, 0, 10);
    controls.Key(PlayerKey::Step, 0, 10);
    controls.Key(PlayerKey::Step, 0, 10);
    EXPECT_TRUE(controls.paused());
    EXPECT_TRUE(controls.TakeStep());
    EXPECT_TRUE(controls.TakeStep()) << "steps pressed faster than the frames come are each taken";
    EXPECT_FALSE(controls.TakeStep()) << "one frame a press";
    controls.Key(PlayerKey::Step, 0, 10);
    controls.Key(PlayerKey::Pause, 0, 10);
    EXPECT_FALSE(controls.paused());
    EXPECT_FALSE(controls.TakeStep()) << "going on forgets the steps not taken";
}

TEST(PlayerControls, TheSpeedStaysBetweenAQuarterAndEightTimes) {
    PlayerControls controls;
    EXPECT_EQ(controls.speed(), 1);
    for (int i = 0; i < 5; ++i) controls.Key(PlayerKey::Slower, 0, 10);
    EXPECT_EQ(controls.speed(), 0.25);
    // These presses start from the lower bound, not from 1, so they have to cross the whole range
    // from 0.25 to 8.
    for (int i = 0; i < 9; ++i) controls.Key(PlayerKey::Faster, 0, 10);
    EXPECT_EQ(controls.speed(), 8);
}

TEST(PlayerControls, SeeksStayWithinTheRecording) {
    PlayerControls controls;
    // Key, position, expected target. Back from 7 to 2 and Forward from 3 to 8 show a jump of 5;
    // Back from 3 would land on -2 and stops at 0, Forward from 7 would land on 12 and stops at
    // 10.
    const std::vector<std::tuple<PlayerKey, double, double>> seeks = {{PlayerKey::Back, 7, 2},
                                                                      {PlayerKey::Back, 3, 0},
                                                                      {PlayerKey::Forward, 3, 8},
                                                                      {PlayerKey::Forward, 7, 10},
                                                                      {PlayerKey::Restart, 7, 0}};
    for (const auto& [key, now, to] : seeks) {
        EXPECT_FALSE(controls.seekAsked());
        controls.Key(key, now, 10);
        EXPECT_EQ(controls.TakeSeek(), to) << static_cast<int>(key) << " at " << now;
    }
    // A part is a fraction of the length: 0.25 of 10 is 2.5, and parts below 0 or above 1 end at
    // the recording's start or end.
    const std::vector<std::pair<double, double>> parts = {{0.25, 2.5}, {-1, 0}, {2, 10}};
    for (const auto& [part, to] : parts) {
        controls.SeekToPart(part, 10);
        EXPECT_EQ(controls.TakeSeek(), to) << part;
    }
    EXPECT_FALSE(controls.TakeSeek()) << "a seek is taken once";
}

TEST(PlayerControls, TheBarHidesAfterAWhileWithoutInput) {
    PlayerControls controls;
    controls.Touched(1000);
    // The time counts from the last touch, and the limit itself is already hidden.
    EXPECT_TRUE(controls.BarShown(1000 + kBarShownMs - 1));
    EXPECT_FALSE(controls.BarShown(1000 + kBarShownMs));
}

}  // namespace vyrex
