// A picture of video memory as the canvas takes it: RGBA bytes through the colour table.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

// Four bytes a pixel (red, green, blue, opaque), rows without padding; empty for an empty picture.
void ToRgba(const FrameView& picture, std::vector<uint8_t>& rgba);

}  // namespace vyrex
