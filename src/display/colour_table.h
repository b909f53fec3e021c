// The 256-entry colour table of the display, written in 6-bit components.
#pragma once
#include <cstdint>

namespace vyrex {

struct VideoState;

// Index and components are cut to a port write's 8 bits, and the colour table keeps 6 bits of each component.
void SetPaletteEntry(VideoState& video, int32_t index, int32_t red, int32_t green, int32_t blue);

}  // namespace vyrex
