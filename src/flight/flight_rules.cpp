// The flight rules of every frame: UpdateAngles, FlightStep and DampRates, each in the game's own order of steps.
#include "flight/flight_rules.h"

#include <cmath>

#include "records/angle_tables.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

// The drawn ship's yaw and pitch at rest, and the pitch at which it gives no lift.
constexpr float kShipRestAngle = 90.0f;

// UpdateAngles.
constexpr float kLevelBandLow = 87.0f;
constexpr float kLevelBandHigh = 93.0f;
constexpr double kPitchReturnStep = 2.5;
constexpr float kShipAngleLow = 70.0f;
constexpr float kShipAngleHigh = 130.0f;
constexpr double kRestThreshold = 0.1;
constexpr double kShipYawReturnStep = 1.0;
constexpr double kShipPitchReturnStep = 2.5;
constexpr double kShipRateDecay = 1.5;
// A pitch past either vertical is held there: up to 260 it goes back to 180, past 270 on to 0.
constexpr float kFoldUpLow = 180.0f;
constexpr float kFoldUpHigh = 260.0f;
constexpr float kFoldDownLow = 270.0f;

// FlightStep.
constexpr float kLiftAngleCap = 30.0f;
constexpr double kLiftFactor = 10.0;
constexpr double kAirspeedGain = 10.0;
constexpr double kGravity = 40.0;
constexpr float kFloor = -100.0f;

// DampRates.
constexpr double kSpeedDecay = 1.05;
constexpr float kSpeedCap = 170.0f;
constexpr double kRateDecay = 1.25;

// Past either end the angle is set to the other end, not reduced by a whole turn.
void WrapToOtherEnd(float& angle) {
    if (angle > kFullTurnDegrees) angle = 0;
    if (angle < 0) angle = kFullTurnDegrees;
}

void MoveAndTurn(GameState& s) {
    s.dx = ToSingle(double(s.dx) + s.dxspeed);
    s.dy = ToSingle(double(s.dy) + s.dyspeed);
    s.dz = ToSingle(double(s.dz) + s.dzspeed);
    s.theta = ToSingle(double(s.theta) + s.thetarate);
    WrapToOtherEnd(s.theta);
}

void PitchTowardsLevel(GameState& s) {
    if (s.phi > kLevelBandHigh) s.phi = ToSingle(double(s.phi) - kPitchReturnStep);
    if (s.phi < kLevelBandLow) s.phi = ToSingle(double(s.phi) + kPitchReturnStep);
    s.phi = ToSingle(double(s.phi) + s.phirate);
    WrapToOtherEnd(s.phi);
}

// The drawn ship turns no further than 70..130; what it would turn beyond goes into the
// aircraft's own angle.
void ClampShipAngle(float& shipAngle, float& aircraftAngle) {
    if (shipAngle < kShipAngleLow) {
        aircraftAngle = ToSingle(double(aircraftAngle) + (double(kShipAngleLow) - shipAngle));
        shipAngle = kShipAngleLow;
    }
    if (shipAngle > kShipAngleHigh) {
        aircraftAngle = ToSingle(double(aircraftAngle) + (double(kShipAngleHigh) - shipAngle));
        shipAngle = kShipAngleHigh;
    }
}

// Once its rate has died away the ship swings back towards 90 and the aircraft follows.
// The second test sees the first's step, so a yaw off the whole degrees (90.5) never settles.
void ReturnShipAngle(float& shipAngle, float& aircraftAngle, float rate, double step) {
    const bool atRest = std::fabs(double(rate)) < kRestThreshold;
    if (shipAngle > kShipRestAngle && atRest) {
        shipAngle = ToSingle(double(shipAngle) - step);
        aircraftAngle = ToSingle(double(aircraftAngle) - step);
    }
    if (shipAngle < kShipRestAngle && atRest) {
        shipAngle = ToSingle(double(shipAngle) + step);
        aircraftAngle = ToSingle(double(aircraftAngle) + step);
    }
}

// The yaw steps by the floor of its rate, so a left swing (-1.25 gives -2) outruns a right one.
void SwingShipYaw(GameState& s) {
    s.stheta = ToSingle(double(s.stheta) + std::floor(double(s.sthetarate)));
    s.sthetarate = ToSingle(double(s.sthetarate) / kShipRateDecay);
    ClampShipAngle(s.stheta, s.theta);
    ReturnShipAngle(s.stheta, s.theta, s.sthetarate, kShipYawReturnStep);
}

void FoldPitch(GameState& s) {
    if (s.phi > kFoldUpLow && s.phi < kFoldUpHigh) s.phi = kFoldUpLow;
    if (s.phi > kFoldDownLow && s.phi < kFullTurnDegrees) s.phi = 0.0f;
}

void SwingShipPitch(GameState& s) {
    s.sphi = ToSingle(double(s.sphi) + s.sphirate);
    s.sphirate = ToSingle(double(s.sphirate) / kShipRateDecay);
    ClampShipAngle(s.sphi, s.phi);
    FoldPitch(s);
    ReturnShipAngle(s.sphi, s.phi, s.sphirate, kShipPitchReturnStep);
}

void WrapOneTurn(float& angle) {
    if (angle > kFullTurnDegrees) angle = ToSingle(double(angle) - kFullTurnDegrees);
    if (angle < 0) angle = ToSingle(double(angle) + kFullTurnDegrees);
}

}  // namespace

void UpdateAngles(Game& g) {
    GameState& s = g.state;
    MoveAndTurn(s);
    PitchTowardsLevel(s);
    SwingShipYaw(s);
    SwingShipPitch(s);
}

void FlightStep(Game& g) {
    GameState& s = g.state;
    WrapOneTurn(s.theta);
    WrapOneTurn(s.phi);
    // Mended: a heading set far out of range no longer indexes outside the tables; the stored one stays.
    const size_t t = static_cast<size_t>(AngleIndex(s.theta));
    s.dxspeed = ToSingle(double(s.costable[t]) * s.movespeed + s.dxspeed);
    s.dyspeed = ToSingle(double(s.sintable[t]) * s.movespeed + s.dyspeed);
    // Capped above only; the ship's pitch clamp keeps it from going far below.
    float a = ToSingle(double(s.sphi) - kShipRestAngle);
    if (a > kLiftAngleCap) a = kLiftAngleCap;
    const double radians = double(a) * kPi / kHalfTurnDegrees;
    s.dzspeed = ToSingle(double(s.dzspeed) + std::sin(radians) * s.movespeed * kLiftFactor);
    // Both tests see the height before the floor lifts it back.
    if (s.dz > kFloor) s.dzspeed = ToSingle(double(s.dzspeed) - kGravity);
    if (s.dz > kFloor) s.movespeed = ToSingle(std::cos(radians) * kAirspeedGain + s.movespeed);
    if (s.dz <= kFloor) s.dz = kFloor;
}

void DampRates(Game& g) {
    GameState& s = g.state;
    s.movespeed = ToSingle(double(s.movespeed) / kSpeedDecay);
    if (s.movespeed > kSpeedCap) s.movespeed = kSpeedCap;
    s.dxspeed = ToSingle(double(s.dxspeed) / kRateDecay);
    s.dyspeed = ToSingle(double(s.dyspeed) / kRateDecay);
    s.dzspeed = ToSingle(double(s.dzspeed) / kRateDecay);
    s.phirate = ToSingle(double(s.phirate) / kRateDecay);
    s.thetarate = ToSingle(double(s.thetarate) / kRateDecay);
}

}  // namespace vyrex
