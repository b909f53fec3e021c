// The video BIOS's 8 x 16 character font: code page 437, 16 bytes a glyph, bit 7 leftmost; made at build time.
#pragma once
#include <cstdint>

namespace vyrex {

inline constexpr int kFontGlyphs = 256;
inline constexpr int kFontHeight = 16;
extern const uint8_t kFont8x16[kFontGlyphs * kFontHeight];

}  // namespace vyrex
