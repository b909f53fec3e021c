// A page of video memory turned into the window's pixels through the colour table.
#include "platform/sdl/page_pixels.h"

#include <cstddef>

namespace {

uint32_t Widen(uint8_t component) {
    // The colour registers are six bits wide: a value above 63 shows only its low six bits.
    const uint32_t v = component & 0x3F;
    // The nearest 8-bit level to the register's level, so 63 is full white and steps stay even.
    return (v * 255 + 31) / 63;
}

}  // namespace

std::array<uint32_t, 256> ShownColours(const ColourTable& colours) {
    std::array<uint32_t, 256> shown{};
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& c = colours[i];
        shown[i] = 0xFF000000u | (Widen(c[0]) << 16) | (Widen(c[1]) << 8) | Widen(c[2]);
    }
    return shown;
}

void ConvertPage(const FrameView& frame, std::vector<uint32_t>& pixels) {
    if (!frame.pixels || !frame.colours || frame.width <= 0 || frame.height <= 0) {
        pixels.clear();
        return;
    }
    const auto shown = ShownColours(*frame.colours);
    const size_t width = static_cast<size_t>(frame.width);
    pixels.resize(width * static_cast<size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* row = frame.pixels + static_cast<ptrdiff_t>(y) * frame.bytesPerScanLine;
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
        for (size_t x = 0; x < width; ++x) out[x] = shown[row[x]];
    }
}
