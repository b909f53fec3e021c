// What the window draws over a copy of the picture it presents: filled and darkened boxes and text in the game's font.
#include "platform/sdl/overlay_drawing.h"

#include <algorithm>
#include <cstddef>

#include "platform/rom_font.h"

namespace vyrex {

namespace {

// Paints boxes and glyphs straight into the pixel vector that OverlayCanvas refers to, so passing
// the canvas by value still changes the caller's pixels; At checks no bounds, and its callers must
// clip first.
uint32_t& At(OverlayCanvas canvas, int x, int y) {
    return canvas.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas.width) + static_cast<size_t>(x)];
}

template <typename Paint>
void EachPixel(OverlayCanvas canvas, const PixelRect& box, Paint paint) {
    // The loop limits do the clipping: a box at x = -5, 20 wide, visits columns 0 to 14.
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, canvas.height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, canvas.width); ++x) paint(At(canvas, x, y));
    }
}

}  // namespace

void FillBox(OverlayCanvas canvas, const PixelRect& box, uint32_t colour) {
    EachPixel(canvas, box, [colour](uint32_t& p) { p = colour; });
}

void DarkenBox(OverlayCanvas canvas, const PixelRect& box) {
    // The mask drops the bit each channel's shift spills into its neighbour: 0xFFF0F0F0 becomes
    // 0xFF787878.
    EachPixel(canvas, box, [](uint32_t& p) { p = 0xFF000000u | ((p >> 1) & 0x7F7F7Fu); });
}

void DrawOverlayText(OverlayCanvas canvas, int left, int top, const std::string& text, uint32_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Without the cast, characters above 127 would index before the font where char is signed.
        const uint8_t* glyph = &kFont8x16[static_cast<uint8_t>(text[i]) * kFontHeight];
        for (int row = 0; row < kFontHeight; ++row) {
            for (int bit = 0; bit < kOverlayGlyphWidth; ++bit) {
                const int x = left + static_cast<int>(i) * kOverlayGlyphWidth + bit, y = top + row;
                if ((glyph[row] & (0x80 >> bit)) == 0 || x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
                    continue;
                At(canvas, x, y) = colour;
            }
        }
    }
}

}  // namespace vyrex
