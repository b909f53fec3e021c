// The last guard before DrawLine: coordinates kept where its 16-bit stepping stays exact.
#pragma once

#include "world/transform.h"

namespace vyrex {

// ClipLine leaves one kind of line uncut: an end on the left or top edge with the other far
// out. Such a line is cut to a box around the screen small enough for DrawLine's arithmetic;
// false when nothing of it lies in the box (or a coordinate is not a finite number).
bool FitDrawRange(ScreenLine& line);

}  // namespace vyrex
