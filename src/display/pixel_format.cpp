// The pixel format of a colour depth: bytes per pixel, the shift that goes with it, the packing.
#include "display/pixel_format.h"

#include "display/video_state.h"

namespace vyrex {

namespace {

struct PixelFormat {
    int16_t bytesPerPixel;
    uint8_t pixelShift;
};

constexpr PixelFormat kPixelFormats[] = {{1, 0}, {2, 1}, {2, 1}, {4, 2}};

}  // namespace

void SetColourDepth(VideoState& video, int16_t bitsPerPixel) {
    int16_t depthCode = 0;
    if (bitsPerPixel == 15) depthCode = 1;
    else if (bitsPerPixel == 16) depthCode = 2;
    else if (bitsPerPixel == 32) depthCode = 3;
    SetPixelFormat(video, depthCode);
}

void SetPixelFormat(VideoState& video, int16_t depthCode) {
    if (depthCode < 0 || depthCode > 3) return;
    const PixelFormat& format = kPixelFormats[depthCode];
    video.bytesPerPixel = format.bytesPerPixel;
    video.pixelShift = format.pixelShift;
    video.depthCode = static_cast<uint8_t>(depthCode);
}

}  // namespace vyrex
