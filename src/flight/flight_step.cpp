// FlightStep: speed along the heading, lift from the ship's pitch, gravity and the floor.
#include "flight/flight_step.h"

#include <cmath>

#include "flight/flight_local.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

constexpr float kLiftAngleCap = 30.0f;
constexpr double kLiftFactor = 10.0;
constexpr double kAirspeedGain = 10.0;
constexpr double kGravity = 40.0;
constexpr float kFloor = -100.0f;

void WrapOneTurn(float& angle) {
    if (angle > kFullTurnDegrees) angle = ToSingle(double(angle) - kFullTurnDegrees);
    if (angle < 0) angle = ToSingle(double(angle) + kFullTurnDegrees);
}

}  // namespace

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

}  // namespace vyrex
