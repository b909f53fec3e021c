// The pictures the headless runner writes: the visible page and the welcome screen, as 8-bit BMPs.
#include "app/common/pictures.h"

#include <functional>

#include "display/video_state.h"
#include "images/bmp_format.h"
#include "platform/welcome_screen.h"

namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

// Rows bottom first, each padded to the BMP row size.
std::string Bmp8(int width, int height, const ColourTable& colours, const std::function<uint8_t(int, int)>& pixel) {
    std::string out = BmpHeaders8(width, height, colours);
    const auto rowSize = static_cast<size_t>(BmpRowSize(width));
    for (int y = height - 1; y >= 0; --y) {
        std::string row(rowSize, '\0');
        for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = static_cast<char>(pixel(x, y));
        out += row;
    }
    return out;
}

}  // namespace

std::string VisiblePageBmp(const VideoState& video) {
    const size_t stride = video.modeInfo.BytesPerScanLine;
    const size_t firstLine = static_cast<uint16_t>(video.visibleFirstLine);
    // Before a mode is set there is no video memory: such a page reads as colour 0.
    return Bmp8(kPageWidth, kPageHeight, video.colourTable, [&](int x, int y) -> uint8_t {
        const size_t offset = (firstLine + static_cast<size_t>(y)) * stride + static_cast<size_t>(x);
        return x < static_cast<int>(stride) && offset < video.memory.size() ? video.memory[offset] : 0;
    });
}

std::string WelcomeScreenBmp(const std::vector<uint8_t>& screen) {
    return Bmp8(kWelcomeWidth, kWelcomeHeight, WelcomeColours(), [&](int x, int y) -> uint8_t {
        const size_t offset = static_cast<size_t>(y) * kWelcomeWidth + static_cast<size_t>(x);
        return offset < screen.size() ? screen[offset] : kWelcomeBackground;
    });
}
