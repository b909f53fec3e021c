// Text in the 8 x 16 font, painted pixel by pixel into the active page.
#include "display/text.h"

#include "display/primitives.h"
#include "display/video_state.h"
#include "platform/rom_font.h"

namespace vyrex {

namespace {

// Kept: 8-bit and 32-bit colours are written as given, so there every negative one is transparent;
// the 15- and 16-bit modes pack first, and only -1 survives packing as transparent.
int32_t TextColour(const VideoState& video, int32_t colour) {
    if (colour == kTransparent) return kTransparent;
    return PackColour(video, colour);
}

}  // namespace

void SelectRomFont(VideoState& video, int16_t font) {
    // Decided: only the 8 x 16 table is carried; other font numbers leave the font as it was.
    if (font != kRomFont8x16) return;
    video.fontData = kFont8x16;
    video.charWidth = 8;
    video.charHeight = kFontHeight;
}

void DrawText(VideoState& video, int16_t x, int16_t y, std::string_view text, int32_t foreground, int32_t background) {
    if (video.fontData == nullptr) return;
    const int32_t front = TextColour(video, foreground);
    const int32_t back = TextColour(video, background);
    int32_t left = x;
    for (const char character : text) {
        // Kept: code 0 ends the string; every other code, 10 and 13 included, is a glyph.
        const auto code = static_cast<uint8_t>(character);
        if (code == 0) break;
        PaintGlyph(video, video.fontData + code * video.charHeight, left, y, front, back);
        left += video.charWidth;
    }
}

}  // namespace vyrex
