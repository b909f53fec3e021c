// A picture of video memory as the canvas takes it: RGBA bytes through the colour table.
#include "platform/web/rgba_picture.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "platform/shown_colours.h"

namespace vyrex {

// Builds a table of 256 finished RGBA pixels first, so each colour index in the picture costs one
// lookup and a four-byte copy. The output is resized to fit exactly, or emptied when there is
// nothing to draw.
void ToRgba(const FrameView& picture, std::vector<uint8_t>& rgba) {
    if (!picture.pixels || !picture.colours || picture.width <= 0 || picture.height <= 0) {
        rgba.clear();
        return;
    }
    std::array<std::array<uint8_t, 4>, 256> shown{};
    const std::array<uint32_t, 256> argb = ShownColours(*picture.colours);
    // Red comes from bits 16 to 23: 0x00AA5500 becomes AA 55 00 FF, its top byte dropped.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = {static_cast<uint8_t>(argb[i] >> 16), static_cast<uint8_t>(argb[i] >> 8),
                    static_cast<uint8_t>(argb[i]), 0xFF};
    const size_t width = static_cast<size_t>(picture.width);
    rgba.resize(width * static_cast<size_t>(picture.height) * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        // Source rows are bytesPerScanLine apart, which may differ from the width.
        const uint8_t* row = picture.pixels + static_cast<ptrdiff_t>(y) * picture.bytesPerScanLine;
        for (size_t x = 0; x < width; ++x, out += 4) std::memcpy(out, shown[row[x]].data(), 4);
    }
}

}  // namespace vyrex
