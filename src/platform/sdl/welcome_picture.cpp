// The welcome text screen: 640 x 480, the game's 8 x 16 font, light grey on black.
#include "platform/sdl/welcome_picture.h"

#include <cstddef>

#include "display/font.h"

namespace {

// Turns text into a picture of colour indices: DrawWelcome zeroes the pixels and walks the bytes
// over a fixed grid of cells, and DrawCharacter inks each glyph's set bits.
constexpr int kCellWidth = 8;

void DrawCharacter(WelcomePicture& picture, int left, int top, uint8_t code) {
    const uint8_t* glyph = kFont8x16 + static_cast<size_t>(code) * kFontHeight;
    for (int row = 0; row < kFontHeight && top + row < kWelcomeHeight; ++row) {
        for (int column = 0; column < kCellWidth && left + column < kWelcomeWidth; ++column) {
            // The high bit is the leftmost pixel, so 0x81 inks columns 0 and 7; clear bits leave
            // what is there.
            if (glyph[row] & (0x80 >> column)) {
                picture.pixels[static_cast<size_t>(top + row) * kWelcomeWidth + static_cast<size_t>(left + column)] =
                    kWelcomeInk;
            }
        }
    }
}

}  // namespace

WelcomePicture DrawWelcome(const std::vector<std::string>& lines) {
    WelcomePicture picture;
    picture.pixels.assign(static_cast<size_t>(kWelcomeWidth) * kWelcomeHeight, 0);
    picture.colours[kWelcomeInk] = {42, 42, 42};
    for (size_t n = 0; n < lines.size(); ++n) {
        const int top = static_cast<int>(n) * kFontHeight;
        if (top >= kWelcomeHeight) break;
        // At 8 pixels a cell, i = 80 would start at 640, so 80 characters fit.
        for (size_t i = 0; i < lines[n].size() && static_cast<int>(i) * kCellWidth < kWelcomeWidth; ++i) {
            // Byte 0xE9 picks glyph 233 even where char is signed.
            DrawCharacter(picture, static_cast<int>(i) * kCellWidth, top, static_cast<uint8_t>(lines[n][i]));
        }
    }
    return picture;
}
