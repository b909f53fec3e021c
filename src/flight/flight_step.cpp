// FlightStep: speed along the heading, lift from the ship's pitch, gravity and the floor.
#include <cmath>

#include "flight/physics.h"
#include "shell/game.h"
#include "shell/number_conversions.h"

namespace {

constexpr float kFullTurn = 360.0f;
constexpr int kLastTableIndex = kAngleTableEntries - 1;
constexpr float kShipRestAngle = 90.0f;
constexpr float kLiftAngleCap = 30.0f;
constexpr double kLiftFactor = 10.0;
constexpr double kAirspeedGain = 10.0;
constexpr double kGravity = 40.0;
constexpr float kFloor = -100.0f;

void WrapOneTurn(float& angle) {
    if (angle > kFullTurn) angle = ToSingle(double(angle) - kFullTurn);
    if (angle < 0) angle = ToSingle(double(angle) + kFullTurn);
}

// The heading rounded, halves to even, as the table index. The rules keep it in 0..360; a
// heading typed in far out of range (or not a number) is wrapped by whole turns for the index
// alone, and one with no place on the circle reads entry 0, so no index leaves the table.
int HeadingIndex(float theta) {
    const double rounded = std::nearbyint(double(theta));
    if (rounded >= 0 && rounded <= kLastTableIndex) return static_cast<int>(rounded);
    double wrapped = std::fmod(double(theta), double(kFullTurn));
    if (wrapped < 0) wrapped += kFullTurn;
    if (!std::isfinite(wrapped)) return 0;
    return static_cast<int>(std::nearbyint(wrapped));
}

}  // namespace

void FlightStep(Game& g) {
    GameState& s = g.state;
    WrapOneTurn(s.theta);
    WrapOneTurn(s.phi);
    const size_t t = static_cast<size_t>(HeadingIndex(s.theta));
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
