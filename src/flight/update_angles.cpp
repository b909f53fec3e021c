// UpdateAngles: move by the speeds, turn by the rates, and swing the drawn ship back to rest.
#include <cmath>

#include "flight/physics.h"
#include "flight/single_precision.h"
#include "shell/game.h"

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kLevelBandLow = 87.0f;
constexpr float kLevelBandHigh = 93.0f;
constexpr double kPitchReturnStep = 2.5;
constexpr float kShipAngleLow = 70.0f;
constexpr float kShipAngleHigh = 130.0f;
constexpr float kShipRestAngle = 90.0f;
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
    if (angle > kFullTurn) angle = 0;
    if (angle < 0) angle = kFullTurn;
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

// The yaw steps by the floor of its rate, so a left swing (-1.25 gives -2) outruns a right one.
void SwingShipYaw(GameState& s) {
    s.stheta = ToSingle(double(s.stheta) + std::floor(double(s.sthetarate)));
    s.sthetarate = ToSingle(double(s.sthetarate) / kShipRateDecay);
    if (s.stheta < kShipAngleLow) {
        s.theta = ToSingle(double(s.theta) + (double(kShipAngleLow) - s.stheta));
        s.stheta = kShipAngleLow;
    }
    if (s.stheta > kShipAngleHigh) {
        s.theta = ToSingle(double(s.theta) + (double(kShipAngleHigh) - s.stheta));
        s.stheta = kShipAngleHigh;
    }
    // The second test sees the first's step, so a yaw off the whole degrees (90.5) never settles.
    const bool yawAtRest = std::fabs(double(s.sthetarate)) < kRestThreshold;
    if (s.stheta > kShipRestAngle && yawAtRest) {
        s.stheta = ToSingle(double(s.stheta) - kShipYawReturnStep);
        s.theta = ToSingle(double(s.theta) - kShipYawReturnStep);
    }
    if (s.stheta < kShipRestAngle && yawAtRest) {
        s.stheta = ToSingle(double(s.stheta) + kShipYawReturnStep);
        s.theta = ToSingle(double(s.theta) + kShipYawReturnStep);
    }
}

void FoldPitch(GameState& s) {
    if (s.phi > kFoldUpLow && s.phi < kFoldUpHigh) s.phi = kFoldUpLow;
    if (s.phi > kFoldDownLow && s.phi < kFullTurn) s.phi = 0.0f;
}

void SwingShipPitch(GameState& s) {
    s.sphi = ToSingle(double(s.sphi) + s.sphirate);
    s.sphirate = ToSingle(double(s.sphirate) / kShipRateDecay);
    if (s.sphi < kShipAngleLow) {
        s.phi = ToSingle(double(s.phi) + (double(kShipAngleLow) - s.sphi));
        s.sphi = kShipAngleLow;
    }
    if (s.sphi > kShipAngleHigh) {
        s.phi = ToSingle(double(s.phi) + (double(kShipAngleHigh) - s.sphi));
        s.sphi = kShipAngleHigh;
    }
    FoldPitch(s);
    const bool pitchAtRest = std::fabs(double(s.sphirate)) < kRestThreshold;
    if (s.sphi > kShipRestAngle && pitchAtRest) {
        s.sphi = ToSingle(double(s.sphi) - kShipPitchReturnStep);
        s.phi = ToSingle(double(s.phi) - kShipPitchReturnStep);
    }
    if (s.sphi < kShipRestAngle && pitchAtRest) {
        s.sphi = ToSingle(double(s.sphi) + kShipPitchReturnStep);
        s.phi = ToSingle(double(s.phi) + kShipPitchReturnStep);
    }
}

}  // namespace

void UpdateAngles(Game& g) {
    GameState& s = g.state;
    MoveAndTurn(s);
    PitchTowardsLevel(s);
    SwingShipYaw(s);
    SwingShipPitch(s);
}
