// Reading back the PNG and GIF files the programs write, through libpng and giflib themselves.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/runner/page_picture.h"

namespace vyrex {

struct DecodedPng {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<std::array<uint8_t, 3>> palette;
    bool hasTransparency = false;
    std::vector<uint8_t> pixels;  // one colour index a pixel, top row first
};
// Fails the calling test (and gives an empty result) when libpng cannot read the bytes.
DecodedPng DecodePng(const std::string& bytes);

// One frame of an animated GIF and the whole picture on show once it is drawn.
struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool localColours = false;
    int delay = 0;  // hundredths of a second
    int disposal = 0;
    std::vector<uint32_t> screen;  // 0xRRGGBB, the logical screen after this frame
};
struct DecodedGif {
    int width = 0, height = 0;
    bool loopsForever = false;
    std::vector<GifFrame> frames;
};
// Fails the calling test (and gives an empty result) when giflib cannot read the bytes.
DecodedGif DecodeGif(const std::string& bytes);

// A headless shot of the visible page read back: rows stored bottom first, the table as blue,
// green, red, 0 with each component times 4.
PagePicture DecodeBmp(const std::string& bytes);

// The page as the files show it: each pixel's colour, 6-bit components times 4, as 0xRRGGBB.
std::vector<uint32_t> PageColours(const PagePicture& page);

}  // namespace vyrex
