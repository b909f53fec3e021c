// The one mode both platforms offer the game: 800 x 600, 256 colours, two pages.
#pragma once
#include <cstdint>

#include "display/video_state.h"

inline constexpr uint16_t kOfferedMode = 0x103;

inline void DescribeOfferedMode(ModeInfoBlock& info) {
    info.WinGranularity = 64;
    info.BytesPerScanLine = 800;
    info.XResolution = 800;
    info.YResolution = 600;
    info.BitsPerPixel = 8;
    info.NumberOfImagePages = 1;
    info.MemoryModel = 4;  // packed pixels
    info.RedMaskSize = info.GreenMaskSize = info.BlueMaskSize = 0;
}
