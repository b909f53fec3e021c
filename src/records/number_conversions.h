// The game's number conversions: double results stored into singles and 16-bit integers.
#pragma once
#include <cstdint>

namespace vyrex {

// Arithmetic runs in double and every stored value is rounded back to a single.
inline float ToSingle(double value) { return static_cast<float>(value); }
// ToSingle for values the console stores: past the single range, infinities included, a value
// is held at the largest single of its sign; NaN stays NaN.
float ClampToSingle(double value);
// Halves go to the even neighbour; a value past the int16 range is held at its end, and NaN,
// which has no integer, becomes 0.
int16_t RoundToInt16(double value);

}  // namespace vyrex
