// DampRates: speeds and rates die away a fixed fraction every frame.
#include "flight/damp_rates.h"

#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

// Divides in double and stores singles, so speeds and rates of either sign shrink towards zero
// unless something adds to them.
constexpr double kSpeedDecay = 1.05;
constexpr float kSpeedCap = 170.0f;
constexpr double kRateDecay = 1.25;

}  // namespace

void DampRates(Game& g) {
    GameState& s = g.state;
    s.movespeed = ToSingle(double(s.movespeed) / kSpeedDecay);
    // Capped after the decay: 180 falls to about 171.4, then to 170. Negative speed has no limit
    // here.
    if (s.movespeed > kSpeedCap) s.movespeed = kSpeedCap;
    // Dividing by 1.25 keeps 80%: 10 becomes 8, then 6.4.
    s.dxspeed = ToSingle(double(s.dxspeed) / kRateDecay);
    s.dyspeed = ToSingle(double(s.dyspeed) / kRateDecay);
    s.dzspeed = ToSingle(double(s.dzspeed) / kRateDecay);
    s.phirate = ToSingle(double(s.phirate) / kRateDecay);
    s.thetarate = ToSingle(double(s.thetarate) / kRateDecay);
}

}  // namespace vyrex
