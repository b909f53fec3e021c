// The welcome text screen as the video BIOS wrote it: 640 x 480, the 8 x 16 font, light grey on black.
#include "platform/welcome_screen.h"

#include "platform/rom_font.h"

namespace vyrex {

namespace {

// Draws text lines into a new screen of one colour index a pixel, and supplies the table that
// colours those indexes. Line n starts at row n * kFontHeight, character i at column i * 8; text
// past an edge is cut off, not wrapped.
constexpr int kGlyphWidth = 8;

void DrawGlyph(std::vector<uint8_t>& screen, int left, int top, unsigned char code) {
    for (int row = 0; row < kFontHeight && top + row < kWelcomeHeight; ++row) {
        const uint8_t bits = kFont8x16[code * kFontHeight + row];
        for (int column = 0; column < kGlyphWidth && left + column < kWelcomeWidth; ++column) {
            // The top bit is the leftmost pixel: 0x81 sets columns 0 and 7. Clear bits leave the
            // background.
            if (bits & (0x80 >> column))
                screen[static_cast<size_t>((top + row) * kWelcomeWidth + left + column)] = kWelcomeForeground;
        }
    }
}

}  // namespace

std::vector<uint8_t> DrawWelcomeScreen(const std::vector<std::string>& lines) {
    std::vector<uint8_t> screen(static_cast<size_t>(kWelcomeWidth * kWelcomeHeight), kWelcomeBackground);
    for (size_t n = 0; n < lines.size(); ++n) {
        const int top = static_cast<int>(n) * kFontHeight;
        if (top >= kWelcomeHeight) break;
        for (size_t i = 0; i < lines[n].size(); ++i) {
            const int left = static_cast<int>(i) * kGlyphWidth;
            if (left >= kWelcomeWidth) break;
            // Without the cast, codes from 128 up would index before the font where char is
            // signed.
            DrawGlyph(screen, left, top, static_cast<unsigned char>(lines[n][i]));
        }
    }
    return screen;
}

const ColourTable& WelcomeColours() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const ColourTable colours = [] {
        ColourTable table{};
        table[kWelcomeForeground] = {42, 42, 42};
        return table;
    }();
    return colours;
}

}  // namespace vyrex
