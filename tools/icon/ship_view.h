// The aircraft as the game's own ship camera projects it, as flat coloured lines for the icon.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyrex {

struct IconLine {
    double x1, y1, x2, y2;  // screen pixels of the game's 800 x 600 page
    std::array<uint8_t, 3> rgb;  // 8-bit components of the game's palette entry
};

// Reads nship.3dl and pal256.pal from dataFolder and projects the ship seen from the camera
// angles given, in the order the game's sorted pass draws them: farthest first.
std::vector<IconLine> ProjectShip(const std::string& dataFolder, float heading, float pitch);

}  // namespace vyrex
