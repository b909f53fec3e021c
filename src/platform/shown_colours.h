// The colours a monitor shows for the colour table: six-bit register levels as eight-bit light.
#pragma once
#include <array>
#include <cstdint>

#include "platform/video_hardware.h"

namespace vyrex {

// 0xAARRGGBB for each colour index, as the colour registers showed it.
std::array<uint32_t, 256> ShownColours(const ColourTable& colours);

}  // namespace vyrex
