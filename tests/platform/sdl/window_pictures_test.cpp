// The window's pictures at 1200 x 900 and at full screen on a real X display, in each scaling
// mode, against the pictures the window showed when every mode was drawn by the renderer's GL
// passes (tests/fixtures/window, made by this test with VYREX_TAKE_WINDOW_PICTURES=FOLDER).
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_settings.h"
#include "private_x_server.h"
#include "support/test_paths.h"

namespace vyrex {

namespace {

constexpr int kPageW = 800, kPageH = 600;

struct Picture {
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    int width = 0, height = 0;
};

void Line(std::vector<uint32_t>& page, int x0, int y0, int x1, int y1, uint32_t colour) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        page[static_cast<size_t>(y) * kPageW + static_cast<size_t>(x)] = colour;
    }
}

// Line art as the game draws it: one-pixel lines of every slope and colour, a frame on the page's
// edges (where the smoothing meets the picture's end), single dots, a checkerboard and a block.
std::vector<uint32_t> LineArtPage() {
    std::vector<uint32_t> page(static_cast<size_t>(kPageW) * kPageH, 0xFF000000u);
    Line(page, 0, 0, kPageW - 1, 0, 0xFF808080u);
    Line(page, 0, kPageH - 1, kPageW - 1, kPageH - 1, 0xFF808080u);
    Line(page, 0, 0, 0, kPageH - 1, 0xFF808080u);
    Line(page, kPageW - 1, 0, kPageW - 1, kPageH - 1, 0xFF808080u);
    Line(page, 401, 1, 401, kPageH - 2, 0xFFFFFFFFu);
    Line(page, 1, 301, kPageW - 2, 301, 0xFFFFFFFFu);
    Line(page, 20, 20, 380, 260, 0xFFFF0000u);
    Line(page, 30, 580, 120, 320, 0xFF00FF00u);
    Line(page, 420, 40, 790, 70, 0xFF0000FFu);
    Line(page, 450, 550, 780, 320, 0xFFFFFF00u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            page[static_cast<size_t>(400 + y) * kPageW + static_cast<size_t>(600 + x)] =
                (x + y) % 2 ? 0xFF00FFFFu : 0xFFFF00FFu;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            page[static_cast<size_t>(100 + y) * kPageW + static_cast<size_t>(500 + x)] = 0xFFFF8000u;
    for (int i = 0; i < 8; ++i) page[static_cast<size_t>(200 + 3 * i) * kPageW + static_cast<size_t>(250 + 5 * i)] = 0xFFFFFFFFu;
    return page;
}

Picture ShowInTheWindow(Scaling scaling, int width, int height) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.scaling = scaling;
    Picture shown;
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window(settings);
        EXPECT_TRUE(window.ok()) << window.error();
        window.Show(LineArtPage(), kPageW, kPageH);
        shown.pixels = window.Snapshot(shown.width, shown.height);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

bool WritePng(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return picture;
    picture = {std::move(pixels), static_cast<int>(image.width), static_cast<int>(image.height)};
    return picture;
}

int ChannelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

struct PictureCase {
    Scaling scaling;
    int width, height;
    const char* fixture;
};

class WindowPictures : public ::testing::TestWithParam<PictureCase> {
protected:
    static void SetUpTestSuite() { server_ = new PrivateXServer(1600, 1000); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (server_->display().empty()) GTEST_SKIP() << "no Xvfb to open a real window on";
        ASSERT_EQ(setenv("DISPLAY", server_->display().c_str(), 1), 0);
        ASSERT_EQ(setenv("SDL_VIDEODRIVER", "x11", 1), 0);
    }
    static PrivateXServer* server_;
};

PrivateXServer* WindowPictures::server_ = nullptr;

}  // namespace

TEST_P(WindowPictures, AreThePicturesTheRendererDrew) {
    const PictureCase& c = GetParam();
    const Picture shown = ShowInTheWindow(c.scaling, c.width, c.height);
    ASSERT_EQ(shown.width, c.width);
    ASSERT_EQ(shown.height, c.height);
    if (const char* folder = std::getenv("VYREX_TAKE_WINDOW_PICTURES")) {
        ASSERT_TRUE(WritePng(std::string(folder) + "/" + c.fixture, shown));
        return;
    }
    const Picture before = ReadPng(FixturePath(std::string("window/") + c.fixture));
    ASSERT_EQ(before.width, c.width);
    ASSERT_EQ(before.height, c.height);
    int differing = 0, most = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        const int d = ChannelDifference(shown.pixels[i] | 0xFF000000u, before.pixels[i] | 0xFF000000u);
        differing += d != 0;
        most = std::max(most, d);
    }
    EXPECT_EQ(differing, 0) << c.fixture << ": most by " << most;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WindowPictures,
                         ::testing::Values(PictureCase{Scaling::Sharp, 1200, 900, "sharp_1200x900.png"},
                                           PictureCase{Scaling::Integer, 1200, 900, "integer_1200x900.png"},
                                           PictureCase{Scaling::Nearest, 1200, 900, "nearest_1200x900.png"},
                                           PictureCase{Scaling::Sharp, 1600, 1000, "sharp_1600x1000.png"},
                                           PictureCase{Scaling::Integer, 1600, 1000, "integer_1600x1000.png"},
                                           PictureCase{Scaling::Nearest, 1600, 1000, "nearest_1600x1000.png"}),
                         [](const auto& info) {
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace vyrex
