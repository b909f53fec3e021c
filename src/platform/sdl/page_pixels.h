// A page of video memory turned into the window's pixels through the colour table.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

// Every pixel of the page, row after row without padding; empty for an empty frame.
void ConvertPage(const FrameView& frame, std::vector<uint32_t>& pixels);

}  // namespace vyrex
