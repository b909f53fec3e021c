// The flight key routines: each changes a rate, the speed or the grid flag by one frame's step.
#include "flight/key_routines.h"

#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

constexpr double kTurnStep = 1.25;
constexpr double kPitchStep = 1.0;
constexpr double kShipPitchStep = 0.5;
constexpr double kSpeedStep = 2.5;
// Below this the nose does not answer the stick: a stalled aircraft must gather speed first.
constexpr float kPitchMinimumSpeed = 5.0f;

}  // namespace

void TurnLeft(Game& g) {
    GameState& s = g.state;
    s.thetarate = ToSingle(double(s.thetarate) + kTurnStep);
    s.sthetarate = ToSingle(double(s.sthetarate) - kTurnStep);
}

void TurnRight(Game& g) {
    GameState& s = g.state;
    s.thetarate = ToSingle(double(s.thetarate) - kTurnStep);
    s.sthetarate = ToSingle(double(s.sthetarate) + kTurnStep);
}

void NoseDown(Game& g) {
    GameState& s = g.state;
    if (!(s.movespeed > kPitchMinimumSpeed)) return;
    s.phirate = ToSingle(double(s.phirate) + kPitchStep);
    s.sphirate = ToSingle(double(s.sphirate) - kShipPitchStep);
}

void NoseUp(Game& g) {
    GameState& s = g.state;
    if (!(s.movespeed > kPitchMinimumSpeed)) return;
    s.phirate = ToSingle(double(s.phirate) - kPitchStep);
    s.sphirate = ToSingle(double(s.sphirate) + kShipPitchStep);
}

void Thrust(Game& g) { g.state.movespeed = ToSingle(double(g.state.movespeed) + kSpeedStep); }

// No lower bound: braking on goes into reverse.
void Brake(Game& g) { g.state.movespeed = ToSingle(double(g.state.movespeed) - kSpeedStep); }

void ToggleGrid(Game& g) { g.state.gridon = g.state.gridon == 1 ? 0 : 1; }

}  // namespace vyrex
