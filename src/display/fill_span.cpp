// Horizontal spans and whole-page clears.
#include <algorithm>
#include <utility>

#include "display/pixel_access.h"
#include "display/primitives.h"

void FillSpan(VideoState& video, int16_t y, int16_t x1, int16_t x2, int32_t colour) {
    int32_t left = x1, right = x2;
    if (left >= right) std::swap(left, right);
    if (right >= video.clipRight) right = video.clipRight - 1;
    if (left < video.clipLeft) left = video.clipLeft;
    if (right < video.clipLeft || left >= video.clipRight || y < video.clipTop || y >= video.clipBottom) return;
    const int32_t count = right - left + 1;
    video.currentColour = PackColour(video, colour);
    const uint32_t offset = PixelOffset(video, left, y);
    const auto bytesPerPixel = static_cast<size_t>(video.bytesPerPixel);
    // One row of the linear memory is contiguous, so no window edge splits the run.
    if (!FitsInMemory(video, offset, size_t(count) * bytesPerPixel)) return;
    if (bytesPerPixel == 1) {
        std::fill_n(video.memory.begin() + offset, count, static_cast<uint8_t>(video.currentColour));
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        StorePixel(video, offset + uint32_t(i) * uint32_t(bytesPerPixel), video.currentColour);
}

void ClearPage(VideoState& video, int32_t colour) {
    // One row more than the page has: the clip makes the last call draw nothing.
    const int32_t rows = video.modeInfo.YResolution;
    const auto width = static_cast<int16_t>(video.modeInfo.XResolution);
    for (int32_t y = 0; y <= rows; ++y) FillSpan(video, static_cast<int16_t>(y), 0, width, colour);
}
