// The welcome text screen as the video BIOS wrote it: 640 x 480, the 8 x 16 font, light grey on black.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

inline constexpr int kWelcomeWidth = 640;
inline constexpr int kWelcomeHeight = 480;
inline constexpr uint8_t kWelcomeBackground = 0;
inline constexpr uint8_t kWelcomeForeground = 7;  // light grey, as the 16-colour text mode had it

// One byte a pixel, top row first: line n of the text from y = 16 (n - 1), x = 0; what does
// not fit on the screen is cut off.
std::vector<uint8_t> DrawWelcomeScreen(const std::vector<std::string>& lines);
// Black and light grey in 6-bit components; every other entry black.
const ColourTable& WelcomeColours();

}  // namespace vyrex
