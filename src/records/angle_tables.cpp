// The sine and cosine tables by whole degree, built once at start-up, and the entry an angle reads.
#include "records/angle_tables.h"

#include <cmath>

#include "records/game_state.h"

namespace vyrex {

namespace {

constexpr int kLastAngleIndex = kAngleTableEntries - 1;

// The old compiler did the whole sum in the coprocessor's extended precision and stored a single.
long double ExtendedRadians(int degrees) {
    return static_cast<long double>(degrees) * static_cast<long double>(kPi) /
           static_cast<long double>(kHalfTurnDegrees);
}

}  // namespace

void BuildAngleTables(GameState& state) {
    // Kept: with pi as 3.142 the tables miss their zeros: sintable[180] is about -0.000407.
    for (size_t i = 0; i < state.sintable.size(); ++i)
        state.sintable[i] = static_cast<float>(std::sin(ExtendedRadians(static_cast<int>(i))));
    for (size_t i = 0; i < state.costable.size(); ++i)
        state.costable[i] = static_cast<float>(std::cos(ExtendedRadians(static_cast<int>(i))));
}

int AngleIndex(float degrees) {
    const double rounded = std::nearbyint(double(degrees));
    if (rounded >= 0 && rounded <= kLastAngleIndex) return static_cast<int>(rounded);
    // Mended: an angle outside the tables is wrapped by whole turns, or reads entry 0 if it has no place.
    double wrapped = std::fmod(double(degrees), double(kFullTurnDegrees));
    if (!std::isfinite(wrapped)) return 0;
    if (wrapped < 0) wrapped += kFullTurnDegrees;
    return static_cast<int>(std::nearbyint(wrapped));
}

}  // namespace vyrex
