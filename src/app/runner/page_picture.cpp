// A shown page as picture files take it: colour indexes row after row and the colour table.
#include "app/runner/page_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/video_hardware.h"

namespace vyrex {

// Makes packed, self-contained copies of a page from two sources. VisiblePage cuts a fixed-size
// page out of video memory, starting at the first visible line, while ShownPage takes a host's
// frame at the frame's own size. Both drop the bytes between the picture's width and the scan
// line's length.
PagePicture VisiblePage(const VideoState& video) {
    PagePicture page;
    page.width = kPageWidth;
    page.height = kPageHeight;
    page.colours = video.colourTable;
    page.pixels.assign(size_t{kPageWidth} * kPageHeight, 0);
    const size_t stride = video.modeInfo.BytesPerScanLine;
    // Through 16 bits unsigned, so -1 becomes 65535 rather than a huge size_t.
    const size_t firstLine = static_cast<uint16_t>(video.visibleFirstLine);
    const size_t rowBytes = std::min<size_t>(kPageWidth, stride);
    for (size_t y = 0; y < kPageHeight; ++y) {
        const size_t offset = (firstLine + y) * stride;
        // Offsets never shrink, so the remaining rows keep their zero fill.
        if (offset >= video.memory.size()) break;
        // A row that memory ends within is copied up to that end.
        const size_t count = std::min(rowBytes, video.memory.size() - offset);
        std::memcpy(page.pixels.data() + y * kPageWidth, video.memory.data() + offset, count);
    }
    return page;
}

PagePicture ShownPage(const FrameView& frame) {
    PagePicture page;
    // An unusable frame gives an empty 0 x 0 page.
    if (!frame.pixels || !frame.colours || frame.width <= 0 || frame.height <= 0) return page;
    page.width = frame.width;
    page.height = frame.height;
    page.colours = *frame.colours;
    const size_t width = static_cast<size_t>(frame.width);
    page.pixels.resize(width * static_cast<size_t>(frame.height));
    for (size_t y = 0; y < static_cast<size_t>(frame.height); ++y)
        std::memcpy(page.pixels.data() + y * width, frame.pixels + y * static_cast<size_t>(frame.bytesPerScanLine),
                    width);
    return page;
}

}  // namespace vyrex
