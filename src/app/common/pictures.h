// The pictures the headless runner writes: the visible page and the welcome screen, as 8-bit BMPs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct VideoState;

// The page now shown, 800 x 600, with the current colour table.
std::string VisiblePageBmp(const VideoState& video);
// The 640 x 480 welcome screen the machine drew.
std::string WelcomeScreenBmp(const std::vector<uint8_t>& screen);
