// vyrex --play's bar, drawn over a copy of the picture the window presents: the time, the length, the speed, a pause.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/picture_fit.h"

namespace vyrex {

struct PlayerBarState {
    double seconds = 0;  // the script's clock at the page on show
    double length = 0;  // the script's clock at its end
    double speed = 1;
    bool paused = false;
};

// The bar's words: "M:SS.S / M:SS.S", and the speed and the pause after it when they are not the usual.
std::string PlayerBarTime(const PlayerBarState& state);
std::string PlayerBarMode(const PlayerBarState& state);
// Where the track lies on a picture of width x height.
PixelRect PlayerBarTrack(int width, int height);
// Draws the bar along the foot of pixels (0xAARRGGBB, width x height): the picture under it darkened.
void DrawPlayerBar(std::vector<uint32_t>& pixels, int width, int height, const PlayerBarState& state);
// The part of the length (0 to 1) a point of the picture on the bar's band stands for; none off the band.
std::optional<double> PartOfBarAt(int x, int y, int width, int height);

}  // namespace vyrex
