// What the video card and the monitor deal in: a mode's description, the colour table, a picture to show.
#pragma once
#include <array>
#include <cstdint>

namespace vyrex {

// The fields of a mode description that the game reads, by their usual names.
struct ModeInfoBlock {
    uint16_t WinGranularity = 0;  // KB
    uint16_t BytesPerScanLine = 0;
    uint16_t XResolution = 0;
    uint16_t YResolution = 0;
    uint8_t BitsPerPixel = 0;
    uint8_t NumberOfImagePages = 0;  // pages minus one
    uint8_t MemoryModel = 0;
    uint8_t RedMaskSize = 0, GreenMaskSize = 0, BlueMaskSize = 0;
};

using ColourTable = std::array<std::array<uint8_t, 3>, 256>;  // red, green, blue, 6 bits each

// A picture the monitor is asked to show: colour indices through a colour table.
struct FrameView {
    const uint8_t* pixels = nullptr;  // first byte of the first line
    int width = 0, height = 0;
    int bytesPerScanLine = 0;
    const ColourTable* colours = nullptr;
};

}  // namespace vyrex
