// VideoState: everything the display layer keeps: mode, pages, clip, font, mouse, video memory.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

struct VideoState {
    std::array<uint8_t, 512> vbeInfo{'A', 'S', 'E', 'V'};  // signature preset before the first query
    ModeInfoBlock modeInfo;
    int16_t cursorShown = 0;
    int16_t mouseX = 0, mouseY = 0, mouseButtons = 0;
    int16_t clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    uint16_t windowPosition = 0;
    uint16_t windowShift = 0;
    const uint8_t* fontData = nullptr;
    int16_t charWidth = 0, charHeight = 0;
    int16_t activePage = 0, visiblePage = 0;
    int16_t activeFirstColumn = 0, activeFirstLine = 0;
    int16_t visibleFirstColumn = 0, visibleFirstLine = 0;
    uint8_t pixelShift = 0;
    int16_t bytesPerPixel = 1;
    uint8_t depthCode = 0;  // 0: 8 bits, 1: 15, 2: 16, 3: 32; says how a colour is packed
    int32_t currentColour = 0;

    // What the video card held: its memory (pages one below the other) and its colour table.
    std::vector<uint8_t> memory;
    ColourTable colourTable{};
    bool mouseHandlerInstalled = false;
};

}  // namespace vyrex
