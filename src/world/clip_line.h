// ClipLine, a projected line cut to the screen rectangle in single precision, and the guard that keeps DrawLine exact.
#pragma once

#include "world/transform.h"

namespace vyrex {

inline constexpr float kClipRight = 800.0f;
inline constexpr float kClipBottom = 600.0f;

// Clips in place to the closed rectangle 0..800 by 0..600; false when the line is rejected.
bool ClipLine(float& sx1, float& sy1, float& sx2, float& sy2);

// ClipLine leaves one kind of line uncut: an end on the left or top edge with the other far
// out. Such a line is cut to a box around the screen small enough for DrawLine's arithmetic;
// false when nothing of it lies in the box (or a coordinate is not a finite number).
bool FitDrawRange(ScreenLine& line);

}  // namespace vyrex
