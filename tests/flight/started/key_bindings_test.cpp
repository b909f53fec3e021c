// The flight keys: what each does in a frame, longer held sequences, console mode and Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "flight_start.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

constexpr uint8_t kEscape = 0x01, kThrust = 0x1E, kGrid = 0x22, kConsole = 0x29, kBrake = 0x2C, kF10 = 0x44, kUp = 0x48,
                  kLeft = 0x4B, kRight = 0x4D, kDown = 0x50, kP = 0x19;

// A game in its start state with the keyboard handler in place. A new install starts with every
// key up, so keys can be held only after construction. Tests then set single state fields as they
// need.
struct FlyingGame : TestGame {
    FlyingGame() {
        SetFlightStart(g());
        InstallKeyboardHandler(g());
    }
    // A key stays down over any number of frames until Release, so one call is enough for a long
    // hold.
    void Hold(std::initializer_list<uint8_t> keys) {
        for (uint8_t key : keys) platform.KeyDown(key);
    }
    void Release(std::initializer_list<uint8_t> keys) {
        for (uint8_t key : keys) platform.KeyUp(key);
    }
};

// One row per frame: whether the key is held during it, then the angles and rates expected once
// the frame is over, damping included.
struct TurnFrame {
    bool held;
    float theta, stheta, thetarate, sthetarate;
};

// Sets the key before each frame, flies the whole frame and compares. Holding a key that is
// already down acts like a keyboard repeat. State carries over from row to row, so an error in one
// frame shows in those after it.
void FlyTurn(uint8_t key, const std::vector<TurnFrame>& frames) {
    FlyingGame t;
    const GameState& s = t.g().state;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].held) t.Hold({key});
        else t.Release({key});
        FlyOneFrame(t.g());
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        EXPECT_NEAR(s.theta, frames[i].theta, 1e-4);
        EXPECT_FLOAT_EQ(s.stheta, frames[i].stheta);
        EXPECT_NEAR(s.thetarate, frames[i].thetarate, 1e-5);
        EXPECT_NEAR(s.sthetarate, frames[i].sthetarate, 1e-5);
    }
}

}  // namespace

// Calls HandleKeys alone, so the numbers are the raw key steps before any movement or damping.
// Left adds 1.25 to thetarate and takes 1.25 from sthetarate: 3 / -2 becomes 4.25 / -3.25. Right
// does the reverse, and both together cancel out. With no arrow held both rates drop to 0.
TEST(FlightKeys, EachKeyActsOnceInAFrame) {
    // The first speed is set before the keys are handled, and the values after it are expected
    // afterwards. The pairs at 5 and 5.01 pin the limit for climbing and diving as strictly above
    // 5.
    struct Case {
        std::vector<uint8_t> keys;
        float movespeed;
        float thetarate, sthetarate, phirate, sphirate, movespeedAfter;
        int16_t gridon;
    };
    // Every case starts in a turn of 3 / -2: it goes on only while an arrow is held.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 1},
        {{kLeft}, 0, 4.25f, -3.25f, 0, 0, 0, 1},
        {{kRight}, 0, 1.75f, -0.75f, 0, 0, 0, 1},
        {{kLeft, kRight}, 0, 3, -2, 0, 0, 0, 1},
        {{kUp}, 5, 0, 0, 0, 0, 5, 1},
        {{kUp}, 5.01f, 0, 0, 1, -0.5f, 5.01f, 1},
        {{kDown}, 5, 0, 0, 0, 0, 5, 1},
        {{kDown}, 5.01f, 0, 0, -1, 0.5f, 5.01f, 1},
        {{kUp, kDown}, 6, 0, 0, 0, 0, 6, 1},
        {{kThrust}, 0, 0, 0, 0, 0, 2.5f, 1},
        {{kBrake}, 0, 0, 0, 0, 0, -2.5f, 1},
        {{kThrust, kBrake}, 1, 0, 0, 0, 0, 1, 1},
        {{kGrid}, 0, 0, 0, 0, 0, 0, 0},
        {{kP}, 0, 0, 0, 0, 0, 0, 1},  // named on the welcome screen, but not a flight key
    };
    for (const Case& c : cases) {
        // A fresh game for each case, so neither held keys nor a toggled grid carry over.
        FlyingGame t;
        GameState& s = t.g().state;
        for (uint8_t key : c.keys) t.Hold({key});
        s.movespeed = c.movespeed;
        s.thetarate = 3;
        s.sthetarate = -2;
        HandleKeys(t.g());
        SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " speed " << c.movespeed);
        EXPECT_FLOAT_EQ(s.thetarate, c.thetarate);
        EXPECT_FLOAT_EQ(s.sthetarate, c.sthetarate);
        EXPECT_FLOAT_EQ(s.phirate, c.phirate);
        EXPECT_FLOAT_EQ(s.sphirate, c.sphirate);
        EXPECT_FLOAT_EQ(s.movespeed, c.movespeedAfter);
        EXPECT_EQ(s.gridon, c.gridon);
    }
}

// First frame: the rate 1.25 takes theta to 91.25 and is then divided by 1.25, giving 1.0. The
// ship's rate -1.25 is floored to a step of -2, so stheta is 88, and the rate is divided by 1.5.
// After release the ship returns one degree a frame and theta moves on by one with it: eight
// frames from 82 to 90, and 96.55 to 104.55.
TEST(FlightKeys, LeftTurnSwingsTheShipFasterAndItReturnsToNinetyOnRelease) {
    FlyTurn(kLeft, {
                       {true, 91.25f, 88, 1.0f, -0.8333333f},
                       {true, 93.5f, 85, 1.8f, -1.3888889f},
                       {true, 96.55f, 82, 2.44f, -1.7592593f},
                       {false, 97.55f, 83, 0, 0},
                       {false, 98.55f, 84, 0, 0},
                       {false, 99.55f, 85, 0, 0},
                       {false, 100.55f, 86, 0, 0},
                       {false, 101.55f, 87, 0, 0},
                       {false, 102.55f, 88, 0, 0},
                       {false, 103.55f, 89, 0, 0},
                       {false, 104.55f, 90, 0, 0},
                       {false, 104.55f, 90, 0, 0},
                   });
}

// Flooring makes this side slower: 1.25 gives a step of 1 where the left turn steps by 2. The next
// rates, 2.083 and 2.639, both step by 2, so the ship reaches 95 and needs only five frames to
// return.
TEST(FlightKeys, RightTurnSwingsTheShipByTheFloorOfItsRate) {
    FlyTurn(kRight, {
                        {true, 88.75f, 91, -1.0f, 0.8333333f},
                        {true, 86.5f, 93, -1.8f, 1.3888889f},
                        {true, 83.45f, 95, -2.44f, 1.7592593f},
                        {false, 82.45f, 94, 0, 0},
                        {false, 81.45f, 93, 0, 0},
                        {false, 80.45f, 92, 0, 0},
                        {false, 79.45f, 91, 0, 0},
                        {false, 78.45f, 90, 0, 0},
                        {false, 78.45f, 90, 0, 0},
                    });
}

TEST(FlightKeys, ThrustAndBrakeOnTheFloorAndBrakingGoesIntoReverse) {
    // On the floor there is no airspeed gain: the speed is the keys' steps and the decay alone.
    const float speeds[] = {2.3809524f, 4.6485261f, 6.8081201f};
    // Each frame adds the speed before its decay and then divides by 1.25: 2.5 / 1.25 = 2, then (2
    // + 4.88095) / 1.25 = 5.50476.
    const float headingSpeeds[] = {2.0f, 5.5047619f, 10.1226304f};
    for (const float sign : {1.0f, -1.0f}) {
        FlyingGame t;
        GameState& s = t.g().state;
        // Puts the flight on the floor, which leaves the keys' 2.5 a frame and the division by
        // 1.05: 2.5 / 1.05 = 2.38095, then (2.38095 + 2.5) / 1.05 = 4.64853.
        s.dz = -100;
        t.Hold({sign > 0 ? kThrust : kBrake});
        for (int frame = 0; frame < 3; ++frame) {
            FlyOneFrame(t.g());
            SCOPED_TRACE(testing::Message() << "sign " << sign << " frame " << frame + 1);
            EXPECT_NEAR(s.movespeed, sign * speeds[frame], 1e-5);
            EXPECT_NEAR(s.dyspeed, sign * headingSpeeds[frame], 1e-5);  // reversed: against the heading
            EXPECT_FLOAT_EQ(s.dz, -100);
        }
    }
}

TEST(FlightKeys, InTheAirTheAirspeedGainPullsAReversedSpeedBackUp) {
    FlyingGame t;
    GameState& s = t.g().state;
    t.Hold({kBrake});
    FlyOneFrame(t.g());  // -2.5, then + 10 above the floor
    // (-2.5 + 10) / 1.05: the gain is added before the decay, and outweighs one frame of braking.
    EXPECT_NEAR(s.movespeed, 7.1428571, 1e-6);
}

// The speed is just over the limit, so the key acts in the first frame only: the decay, 5.01 /
// 1.05 = 4.77, takes it below 5 before the second, though the key is still held.
TEST(FlightKeys, DiveActsOnlyAboveFiveAndStopsOnceTheSpeedDiesAway) {
    FlyingGame t;
    GameState& s = t.g().state;
    s.dz = -100;
    s.movespeed = 5.01f;
    t.Hold({kUp});
    FlyOneFrame(t.g());
    EXPECT_FLOAT_EQ(s.phi, 91);
    EXPECT_FLOAT_EQ(s.sphi, 89.5f);
    EXPECT_FLOAT_EQ(s.phirate, 0.8f);
    EXPECT_NEAR(s.sphirate, -0.3333333, 1e-6);
    EXPECT_NEAR(s.movespeed, 4.7714286, 1e-6);
    // The nose-down lift: sin(-0.5 x 3.142 / 180) x 5.01 x 10, damped, and the floor holds.
    EXPECT_NEAR(s.dzspeed, -0.4372561 / 1.25, 1e-6);
    EXPECT_FLOAT_EQ(s.dz, -100);

    // Both angles still move by the rates left over: 91 + 0.8 = 91.8 and 89.5 - 0.3333 = 89.1667.
    // Unlike a turn, whose rates are zeroed once no arrow is held, a dive fades out.
    FlyOneFrame(t.g());  // 4.77: the key no longer acts, the rates only die away
    EXPECT_FLOAT_EQ(s.phirate, 0.64f);
    EXPECT_NEAR(s.sphirate, -0.2222222, 1e-6);
    EXPECT_NEAR(s.phi, 91.8, 1e-5);
    EXPECT_NEAR(s.sphi, 89.1666667, 1e-5);
}

// The key is read as a state, not as a press, so the grid flips in each frame that finds it down.
// Starting from 1, three frames give 0, 1, 0, and release leaves the last value.
TEST(FlightKeys, HeldGridKeyTogglesEveryFrameAndATapOnce) {
    FlyingGame t;
    t.Hold({kGrid});
    for (int16_t expected : {0, 1, 0}) {
        HandleKeys(t.g());
        EXPECT_EQ(t.g().state.gridon, expected);
    }
    t.Release({kGrid});
    HandleKeys(t.g());
    EXPECT_EQ(t.g().state.gridon, 0);
}

// The count moves on by two with each picture, so the names are vyrex0 and vyrex2, and the count
// ends at 4.
TEST(FlightKeys, HeldF10SavesUnderANewNameEveryFrame) {
    ScratchFolder folder;
    FlyingGame t;
    t.Hold({kF10});
    HandleKeys(t.g());
    HandleKeys(t.g());
    EXPECT_TRUE(std::filesystem::exists("vyrex0.BMP"));
    EXPECT_TRUE(std::filesystem::exists("vyrex2.BMP"));
    EXPECT_FALSE(std::filesystem::exists("vyrex1.BMP"));
    EXPECT_FLOAT_EQ(t.g().state.shotcount, 4);
}

TEST(FlightKeys, TheConsoleKeyLooksAtNoOtherKey) {
    FlyingGame t;
    GameState& s = t.g().state;
    s.thetarate = 3;
    t.Hold({kConsole, kLeft, kThrust, kGrid, kEscape});
    HandleKeys(t.g());
    // With the console key ignored, the held Left would have made this 4.25, and no arrow at all
    // would have made it 0.
    EXPECT_FLOAT_EQ(s.thetarate, 3);  // not even stopped
    EXPECT_FLOAT_EQ(s.movespeed, 0);
    EXPECT_EQ(s.gridon, 1);
    EXPECT_FALSE(t.g().ended);
}

TEST(FlightKeys, WithTheConsoleOpenFlightKeysDoNothingAndTheKeyIsHandedOver) {
    FlyingGame t;
    GameState& s = t.g().state;
    t.Hold({kLeft, kThrust, kEscape});
    // An open console stops only the key actions. The rest of the frame still runs, so the damping
    // gives 2 / 1.25 = 1.6 and the airspeed gain (0 + 10) / 1.05.
    t.g().console.open = 1;
    s.thetarate = 2;
    FlyOneFrame(t.g());
    EXPECT_FLOAT_EQ(s.thetarate, 1.6f);  // the turn dies away through the damping alone
    EXPECT_FLOAT_EQ(s.movespeed, 10 / 1.05f);
    EXPECT_FALSE(t.g().ended);

    // Placed by hand, and followed by HandleKeys alone, so the emptied text can come only from
    // that call.
    s.keytext.assign(1, 'x');
    HandleKeys(t.g());
    EXPECT_EQ(s.keytext, "");  // consumed: a frame that faults does not hand it over again
}

}  // namespace vyrex
