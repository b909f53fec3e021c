// What the window draws over a copy of the picture it presents: filled and darkened boxes and text in the game's font.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/picture_fit.h"

namespace vyrex {

// A copy of the picture about to be presented, 0xAARRGGBB, width x height, rows without padding.
struct OverlayCanvas {
    std::vector<uint32_t>& pixels;
    int width = 0, height = 0;
};

inline constexpr int kOverlayGlyphWidth = 8;
// The space between an overlay's edge and its text, and between an overlay and the picture's edge.
inline constexpr int kOverlayMargin = 8;
// The player's bar along the picture's foot, and what the other overlays keep clear above it.
inline constexpr int kPlayerBarHeight = 24;
inline constexpr int kPlayerBarClearance = kPlayerBarHeight + kOverlayMargin;

// Each call draws only what lies on the canvas: a box or a text partly off it is cut at its edge.
void FillBox(OverlayCanvas canvas, const PixelRect& box, uint32_t colour);
// The picture under the box at half its brightness, so words read over any flight.
void DarkenBox(OverlayCanvas canvas, const PixelRect& box);
// The text's glyphs from the video BIOS's 8 x 16 font, its top left at (left, top); the cells' ground left as it is.
void DrawOverlayText(OverlayCanvas canvas, int left, int top, const std::string& text, uint32_t colour);

}  // namespace vyrex
