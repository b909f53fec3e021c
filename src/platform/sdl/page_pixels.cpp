// A page of video memory turned into the window's pixels through the colour table.
#include "platform/sdl/page_pixels.h"

#include <cstddef>

#include "platform/shown_colours.h"

namespace vyrex {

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

}  // namespace vyrex
