// A page of video memory turned into the window's pixels through the colour table.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

// 0xAARRGGBB for each colour index, as the colour registers showed it.
std::array<uint32_t, 256> ShownColours(const ColourTable& colours);
// Every pixel of the page, row after row without padding; empty for an empty frame.
void ConvertPage(const FrameView& frame, std::vector<uint32_t>& pixels);
