// The colours a monitor shows: the colour table's six-bit register levels as eight-bit light, for a colour or a whole page.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

// How the 32 bits of a shown pixel are laid out for what takes them.
enum class PixelLayout {
    Argb,  // one word 0xAARRGGBB, as the window's textures take it
    RgbaBytes,  // the bytes red, green, blue, opaque in memory order, as a canvas takes them
};

// Each colour index as the colour registers showed it, 0xAARRGGBB unless another layout is asked.
std::array<uint32_t, 256> ShownColours(const ColourTable& colours, PixelLayout layout = PixelLayout::Argb);

// Every pixel of the page through its colour table, row after row without the padding of its
// lines; empty for an empty page. One routine for the window and the web page, so both show the
// same light for the same page.
void ShownPixels(const FrameView& page, PixelLayout layout, std::vector<uint32_t>& pixels);

}  // namespace vyrex
