// Reading a pixel of the active page back in the form DrawLine takes.
#include "display/pixel_access.h"
#include "display/primitives.h"

namespace {

constexpr int32_t kOutsideClip = -1;

uint32_t LoadPixel(const VideoState& video, uint32_t offset) {
    uint32_t value = 0;
    for (int i = video.bytesPerPixel - 1; i >= 0; --i) value = value << 8 | video.memory[offset + size_t(i)];
    return value;
}

}  // namespace

int32_t ReadPixel(const VideoState& video, int16_t x, int16_t y) {
    if (!InsideClip(video, x, y)) return kOutsideClip;
    const uint32_t offset = PixelOffset(video, x, y);
    if (!FitsInMemory(video, offset, size_t(video.bytesPerPixel))) return kOutsideClip;
    const uint32_t pixel = LoadPixel(video, offset);
    switch (video.depthCode) {
    case 1:
        return int32_t((pixel >> 10 & 0x1F) << 16 | (pixel >> 5 & 0x1F) << 8 | (pixel & 0x1F));
    case 2:
        return int32_t((pixel >> 11 & 0x1F) << 16 | (pixel >> 5 & 0x3F) << 8 | (pixel & 0x1F));
    case 3:
        // As stored: a value with its top bit set reads back negative, like a pixel outside.
        return static_cast<int32_t>(pixel);
    default:
        return int32_t(pixel & 0xFF);
    }
}
