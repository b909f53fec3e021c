// UpdateAngles: move by the speeds, turn by the rates, and swing the drawn ship back to rest.
#include "flight/update_angles.h"

#include <cmath>

#include "flight/flight_local.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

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

}  // namespace

void UpdateAngles(Game& g) {
    GameState& s = g.state;
    MoveAndTurn(s);
    PitchTowardsLevel(s);
    SwingShipYaw(s);
    SwingShipPitch(s);
}

}  // namespace vyrex
