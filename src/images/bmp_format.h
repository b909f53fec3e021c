// The one picture format of the game: an uncompressed 8-bit BMP with a 256-entry palette.
#pragma once
#include <cstdint>
#include <string>

#include "display/video_state.h"

namespace vyrex {

inline constexpr int32_t kBmpPixelDataOffset = 14 + 40 + 4 * 256;

// Rows are padded with zero bytes to a multiple of 4.
int32_t BmpRowSize(int32_t width);
// The file and information headers and the palette (each 6-bit component times 4): the first
// 1078 bytes of a picture whose rows, bottom row first, follow.
std::string BmpHeaders8(int32_t width, int32_t height, const ColourTable& colours);

}  // namespace vyrex
