// Flight physics: the first frames from the start state, the wraps and folds, and far-out angles.
#include <gtest/gtest.h>

#include <limits>

#include "flight_start.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

void RunPhysics(Game& g) {
    UpdateAngles(g);
    FlightStep(g);
    DampRates(g);
}

}  // namespace

TEST(FlightPhysics, FirstFourFramesFromTheStartState) {
    struct Row {
        float dz, dzspeed, movespeed, dy, dyspeed;
    };
    const Row expected[] = {
        {10, -32, 9.5238f, 0, 0},
        {-22, -57.6f, 18.5941f, 0, 7.619f},
        {-79.6f, -78.08f, 27.2325f, 7.619f, 20.9705f},
        {-100, -62.464f, 25.9357f, 28.5896f, 38.5624f},
    };
    TestGame t;
    SetFlightStart(t.g());
    const GameState& s = t.g().state;
    for (int frame = 0; frame < 4; ++frame) {
        RunPhysics(t.g());
        SCOPED_TRACE(frame + 1);
        EXPECT_NEAR(s.dz, expected[frame].dz, 6e-5);
        EXPECT_NEAR(s.dzspeed, expected[frame].dzspeed, 6e-5);
        EXPECT_NEAR(s.movespeed, expected[frame].movespeed, 6e-5);
        EXPECT_NEAR(s.dy, expected[frame].dy, 6e-5);
        EXPECT_NEAR(s.dyspeed, expected[frame].dyspeed, 6e-5);
    }
    // costable[90] is a hair below zero with pi as 3.142, so the aircraft drifts back.
    EXPECT_LT(s.dx, 0.0f);
    EXPECT_GT(s.dx, -0.01f);
}

TEST(FlightPhysics, AngleTablesCarryTheGamesPi) {
    GameState s;
    BuildAngleTables(s);
    EXPECT_NEAR(s.sintable[180], -0.000407, 1e-6);
    EXPECT_NEAR(s.costable[90], -0.000204, 1e-6);
}

TEST(FlightPhysics, HeadingAndPitchWrapToTheOtherEndAndPitchReturnsToItsBand) {
    struct Case {
        float theta, thetarate, phi, thetaAfter, phiAfter;
    };
    const Case cases[] = {
        {360, 0.5f, 90, 0, 90},  // set to 0, not reduced to 0.5
        {0, -0.5f, 90, 360, 90},  // set to 360
        {90, 0, 95, 90, 92.5f},   {90, 0, 92.5f, 90, 92.5f},  // inside the level band: left alone
        {90, 0, 85, 90, 87.5f},   {90, 0, 87.5f, 90, 87.5f}, {90, 0, 202.5f, 90, 180},  // folded up to 180
        {90, 0, 265, 90, 262.5f},  // between the two folds
        {90, 0, 302.5f, 90, 0},  // folded down to 0
    };
    for (const Case& c : cases) {
        TestGame t;
        SetFlightStart(t.g());
        GameState& s = t.g().state;
        s.theta = c.theta;
        s.thetarate = c.thetarate;
        s.phi = c.phi;
        UpdateAngles(t.g());
        SCOPED_TRACE(testing::Message() << "theta " << c.theta << " phi " << c.phi);
        EXPECT_FLOAT_EQ(s.theta, c.thetaAfter);
        EXPECT_FLOAT_EQ(s.phi, c.phiAfter);
    }
}

TEST(FlightPhysics, ShipYawIsClampedAndReturnsToRest) {
    struct Case {
        float stheta, sthetarate, sthetaAfter, thetaAfter;
    };
    const Case cases[] = {
        {91, 0, 90, 89},  // one degree back, and the heading follows
        {89, 0, 90, 91},       {72, -3.5f, 70, 92},  // floor(-3.5) = -4 overshoots 70: the excess turns the heading
        {128, 3.5f, 130, 89},  // 128 + 3 = 131
        {95, 0.5f, 95, 90},  // the rate 0.33 is not yet at rest
        {95, 0.09f, 94, 89},  // 0.06 is at rest
        {90.5f, 0, 90.5f, 90},  // off the whole degrees: back by one, then forward by one
    };
    for (const Case& c : cases) {
        TestGame t;
        SetFlightStart(t.g());
        GameState& s = t.g().state;
        s.stheta = c.stheta;
        s.sthetarate = c.sthetarate;
        UpdateAngles(t.g());
        SCOPED_TRACE(testing::Message() << "stheta " << c.stheta << " rate " << c.sthetarate);
        EXPECT_FLOAT_EQ(s.stheta, c.sthetaAfter);
        EXPECT_FLOAT_EQ(s.theta, c.thetaAfter);
    }
}

TEST(FlightPhysics, ShipPitchIsClampedIntoThePitch) {
    TestGame t;
    SetFlightStart(t.g());
    GameState& s = t.g().state;
    s.sphi = 128;
    s.sphirate = 6;  // 134: four degrees over the limit go into phi
    UpdateAngles(t.g());
    EXPECT_FLOAT_EQ(s.sphi, 130);
    EXPECT_FLOAT_EQ(s.sphirate, 4);
    EXPECT_FLOAT_EQ(s.phi, 86);
}

TEST(FlightPhysics, LiftIsCappedAtThirtyDegrees) {
    TestGame t;
    SetFlightStart(t.g());
    GameState& s = t.g().state;
    s.dz = -100;
    s.sphi = 130;
    s.movespeed = 10;
    FlightStep(t.g());
    // sin(30 x 3.142 / 180) x 10 x 10, no gravity on the floor.
    EXPECT_NEAR(s.dzspeed, 50.0059, 1e-3);
    EXPECT_FLOAT_EQ(s.movespeed, 10);
}

TEST(FlightPhysics, SpeedIsCappedAfterTheDecay) {
    TestGame t;
    GameState& s = t.g().state;
    s.movespeed = 180;  // 171.43 after the decay
    DampRates(t.g());
    EXPECT_FLOAT_EQ(s.movespeed, 170);
    s.movespeed = 178;  // 169.52: under the cap
    DampRates(t.g());
    EXPECT_NEAR(s.movespeed, 169.5238, 1e-4);
}

TEST(FlightPhysics, HeadingIndexStaysInsideTheTables) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float theta;
        float entry;
    };
    const Case cases[] = {
        {90.5f, 90},   {91.5f, 92},  // halves to even
        {359.6f, 360},  // the last entry
        {360.4f, 0},  // one wrap, 0.4
        {-0.4f, 360},  // one wrap, 359.6
        {720.6f, 1},  // past one wrap: 360.6 is taken by whole turns
        {10000, 280},  {1e30f, 120}, {-1e9f, 104}, {kInf, 0}, {-kInf, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        TestGame t;
        GameState& s = t.g().state;
        for (int i = 0; i < kAngleTableEntries; ++i) s.sintable[static_cast<size_t>(i)] = float(i + 1);
        s.theta = c.theta;
        s.sphi = 90;
        s.dz = -100;
        s.movespeed = 1;
        FlightStep(t.g());
        SCOPED_TRACE(c.theta);
        EXPECT_FLOAT_EQ(s.dyspeed, c.entry + 1);
    }
}

}  // namespace vyrex
