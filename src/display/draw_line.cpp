// Dashed lines by Bresenham's method, clipped pixel by pixel.
#include <cstdlib>

#include "display/pixel_access.h"
#include "display/primitives.h"

namespace {

struct Step {
    int32_t x, y;
};

}  // namespace

void DrawLine(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t colour, int16_t style) {
    video.currentColour = PackColour(video, colour);
    auto pattern = static_cast<uint16_t>(style);
    // The old 16-bit sums held while the ends lay at most 16383 apart; in 32 bits every
    // pair of 16-bit ends gives the same steps those sums gave where they held.
    const int32_t dx = std::abs(int32_t{x2} - x1);
    const int32_t dy = std::abs(int32_t{y2} - y1);
    // dx = dy steps as y-major: dy + 1 diagonal pixels.
    const bool xMajor = dy < dx;
    const int32_t major = xMajor ? dx : dy;
    const int32_t minor = xMajor ? dy : dx;
    Step straight = xMajor ? Step{1, 0} : Step{0, 1};
    Step diagonal{1, 1};
    if (x1 > x2) straight.x = -straight.x, diagonal.x = -diagonal.x;
    if (y1 > y2) straight.y = -straight.y, diagonal.y = -diagonal.y;
    const int32_t straightIncrement = 2 * minor;
    const int32_t diagonalIncrement = 2 * (minor - major);
    int32_t decision = 2 * minor - major;
    int32_t x = x1, y = y1;
    for (int32_t count = major + 1; count > 0; --count) {
        // The pattern turns on every pixel, drawn or clipped.
        const bool drawn = (pattern & 0x8000) != 0;
        pattern = static_cast<uint16_t>(pattern << 1 | (drawn ? 1 : 0));
        if (drawn) PlotPixel(video, x, y);
        const Step& step = decision < 0 ? straight : diagonal;
        decision += decision < 0 ? straightIncrement : diagonalIncrement;
        x += step.x;
        y += step.y;
    }
}
