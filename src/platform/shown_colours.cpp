// The colours a monitor shows for the colour table: six-bit register levels as eight-bit light.
#include "platform/shown_colours.h"

#include <cstddef>

namespace vyrex {

namespace {

uint32_t Widen(uint8_t component) {
    // Kept: the colour registers are six bits wide: a value above 63 shows only its low six bits.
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

}  // namespace vyrex
