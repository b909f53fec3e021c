// Drawing primitives on the active page: dashed Bresenham lines, spans, page clears, pixel reads, glyphs.
#pragma once
#include <cstdint>

namespace vyrex {

struct VideoState;

inline constexpr int16_t kSolidLine = -1;

void DrawLine(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t colour, int16_t style);
void FillSpan(VideoState& video, int16_t y, int16_t x1, int16_t x2, int32_t colour);
void ClearPage(VideoState& video, int32_t colour);
int32_t ReadPixel(const VideoState& video, int16_t x, int16_t y);
// The caller's colour in the form the mode stores (8 bits: the low byte is what gets written).
int32_t PackColour(const VideoState& video, int32_t colour);
// One glyph of the font, pixel by pixel, in packed colours; a negative colour leaves its pixels alone.
void PaintGlyph(VideoState& video, const uint8_t* glyph, int32_t left, int32_t top, int32_t foreground,
                int32_t background);

}  // namespace vyrex
