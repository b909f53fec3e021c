// The colours a monitor shows: the colour table's six-bit register levels as eight-bit light, for a colour or a whole page.
#include "platform/shown_colours.h"

#include <cstddef>
#include <cstring>

namespace vyrex {

namespace {

uint32_t Widen(uint8_t component) {
    // Kept: the colour registers are six bits wide: a value above 63 shows only its low six bits.
    const uint32_t v = component & 0x3F;
    // The nearest 8-bit level to the register's level, so 63 is full white and steps stay even.
    return (v * 255 + 31) / 63;
}

// The word whose bytes in memory are red, green, blue and alpha, whatever the machine's byte order.
uint32_t AsRgbaBytes(uint32_t argb) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

std::array<uint32_t, 256> ShownColours(const ColourTable& colours, PixelLayout layout) {
    std::array<uint32_t, 256> shown{};
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& c = colours[i];
        shown[i] = 0xFF000000u | (Widen(c[0]) << 16) | (Widen(c[1]) << 8) | Widen(c[2]);
        if (layout == PixelLayout::RgbaBytes) shown[i] = AsRgbaBytes(shown[i]);
    }
    return shown;
}

void ShownPixels(const FrameView& page, PixelLayout layout, std::vector<uint32_t>& pixels) {
    if (!page.pixels || !page.colours || page.width <= 0 || page.height <= 0) {
        pixels.clear();
        return;
    }
    const auto shown = ShownColours(*page.colours, layout);
    const size_t width = static_cast<size_t>(page.width);
    pixels.resize(width * static_cast<size_t>(page.height));
    for (int y = 0; y < page.height; ++y) {
        const uint8_t* row = page.pixels + static_cast<ptrdiff_t>(y) * page.bytesPerScanLine;
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
        for (size_t x = 0; x < width; ++x) out[x] = shown[row[x]];
    }
}

}  // namespace vyrex
