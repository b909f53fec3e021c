// The welcome text screen: 640 x 480, the game's 8 x 16 font, light grey on black.
#pragma once
#include <string>
#include <vector>

#include "display/video_state.h"

inline constexpr int kWelcomeWidth = 640;
inline constexpr int kWelcomeHeight = 480;
inline constexpr uint8_t kWelcomeInk = 7;  // light grey, as the text screen's default colour

struct WelcomePicture {
    std::vector<uint8_t> pixels;  // colour indices, kWelcomeWidth bytes a line
    ColourTable colours{};
};

// Line n of the text at y = 16 (n - 1) from x = 0; what runs past the screen is cut.
WelcomePicture DrawWelcome(const std::vector<std::string>& lines);
