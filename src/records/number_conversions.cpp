// The game's number conversions: double results stored into singles and 16-bit integers.
#include "records/number_conversions.h"

#include <cfloat>
#include <cmath>

namespace vyrex {

float ClampToSingle(double value) {
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded <= INT16_MIN) return INT16_MIN;
    if (rounded >= INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(rounded);
}

}  // namespace vyrex
