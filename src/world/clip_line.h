// ClipLine: a projected line cut to the screen rectangle, in single precision.
#pragma once

namespace vyrex {

inline constexpr float kClipRight = 800.0f;
inline constexpr float kClipBottom = 600.0f;

// Clips in place to the closed rectangle 0..800 by 0..600; false when the line is rejected.
bool ClipLine(float& sx1, float& sy1, float& sx2, float& sy2);

}  // namespace vyrex
