// The 256-entry colour table of the display, written in 6-bit components.
#include "display/colour_table.h"

#include "display/video_state.h"

namespace vyrex {

void SetPaletteEntry(VideoState& video, int32_t index, int32_t red, int32_t green, int32_t blue) {
    // The colour port took 8-bit writes and the DAC kept 6 bits of each component.
    auto& entry = video.colourTable[static_cast<uint8_t>(index)];
    entry[0] = static_cast<uint8_t>(red) & 0x3F;
    entry[1] = static_cast<uint8_t>(green) & 0x3F;
    entry[2] = static_cast<uint8_t>(blue) & 0x3F;
}

}  // namespace vyrex
