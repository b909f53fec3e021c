// The pixel format of a colour depth: bytes per pixel, the shift that goes with it, the packing.
#pragma once
#include <cstdint>

namespace vyrex {

struct VideoState;

// 15, 16 and 32 bits have their formats; every other depth is 8 bits.
void SetColourDepth(VideoState& video, int16_t bitsPerPixel);
// Depth codes 0 to 3 (8, 15, 16, 32 bits); any other code leaves the format as it was.
void SetPixelFormat(VideoState& video, int16_t depthCode);

}  // namespace vyrex
