// Pixels of the active page in video memory: colour packing, the clip test, addressing.
#pragma once
#include <cstddef>
#include <cstdint>

#include "display/video_state.h"

// The card's memory is one linear array here, so a pixel's offset is its place in that array
// and no window has to be moved to reach it; the page model and the clip rectangle are the
// card's, unchanged.

// The caller's colour in the form the mode stores (8 bits: the low byte is what gets written).
inline int32_t PackColour(const VideoState& video, int32_t colour) {
    const int32_t blue = colour & 0x1F;
    switch (video.depthCode) {
    case 1:
        return ((colour >> 16) & 0x1F) << 10 | ((colour >> 8) & 0x1F) << 5 | blue;
    case 2:
        return ((colour >> 16) & 0x1F) << 11 | ((colour >> 8) & 0x3F) << 5 | blue;
    default:
        return colour;
    }
}

inline bool InsideClip(const VideoState& video, int32_t x, int32_t y) {
    return x >= video.clipLeft && x < video.clipRight && y >= video.clipTop && y < video.clipBottom;
}

// Byte offset of (x, y) of the active page, with the card's 16-bit line and column sums.
inline uint32_t PixelOffset(const VideoState& video, int32_t x, int32_t y) {
    const auto line = static_cast<uint16_t>(y + video.activeFirstLine);
    const auto column = static_cast<uint16_t>(x + video.activeFirstColumn);
    return uint32_t{line} * video.modeInfo.BytesPerScanLine + (uint32_t{column} << video.pixelShift);
}

// A mode whose description claims more pixels than its memory holds writes nothing past it.
inline bool FitsInMemory(const VideoState& video, uint32_t offset, size_t bytes) {
    return offset <= video.memory.size() && bytes <= video.memory.size() - offset;
}

// Stores a packed pixel, little-endian, bytesPerPixel bytes.
inline void StorePixel(VideoState& video, uint32_t offset, int32_t packed) {
    const auto bytes = static_cast<size_t>(video.bytesPerPixel);
    if (!FitsInMemory(video, offset, bytes)) return;
    auto value = static_cast<uint32_t>(packed);
    for (size_t i = 0; i < bytes; ++i, value >>= 8) video.memory[offset + i] = static_cast<uint8_t>(value);
}

// Writes the current colour at (x, y) of the active page when it lies inside the clip.
inline void PlotPixel(VideoState& video, int32_t x, int32_t y) {
    if (InsideClip(video, x, y)) StorePixel(video, PixelOffset(video, x, y), video.currentColour);
}
