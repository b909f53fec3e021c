// The pictures the headless runner writes: the visible page as a BMP or a PNG, the welcome screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vyrex {

struct VideoState;

// The page now shown, 800 x 600, with the current colour table.
std::string VisiblePageBmp(const VideoState& video);
// The same page as an 8-bit paletted PNG; throws RuntimeFault when it cannot be encoded.
std::string VisiblePagePng(const VideoState& video);
// Whether a shot into file is a PNG: its name ends in .png; any other name keeps the BMP.
bool NamesPng(const std::string& file);
// The 640 x 480 welcome screen the machine drew.
std::string WelcomeScreenBmp(const std::vector<uint8_t>& screen);

}  // namespace vyrex
