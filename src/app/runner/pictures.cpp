// The pictures the headless runner writes: the visible page as a BMP or a PNG, the welcome screen.
#include "app/runner/pictures.h"

#include <functional>

#include "app/runner/page_picture.h"
#include "app/runner/png_picture.h"
#include "display/video_state.h"
#include "images/bmp_format.h"
#include "platform/welcome_screen.h"

namespace vyrex {

namespace {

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
    const PagePicture page = VisiblePage(video);
    return Bmp8(page.width, page.height, page.colours, [&](int x, int y) -> uint8_t {
        return page.pixels[static_cast<size_t>(y) * static_cast<size_t>(page.width) + static_cast<size_t>(x)];
    });
}

std::string VisiblePagePng(const VideoState& video) { return PngBytes(VisiblePage(video)); }

// Decided: lower case only, so shot a.PNG writes the BMP it always wrote.
bool NamesPng(const std::string& file) { return file.ends_with(".png"); }

std::string WelcomeScreenBmp(const std::vector<uint8_t>& screen) {
    return Bmp8(kWelcomeWidth, kWelcomeHeight, WelcomeColours(), [&](int x, int y) -> uint8_t {
        const size_t offset = static_cast<size_t>(y) * kWelcomeWidth + static_cast<size_t>(x);
        return offset < screen.size() ? screen[offset] : kWelcomeBackground;
    });
}

}  // namespace vyrex
