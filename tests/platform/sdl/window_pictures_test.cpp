// The window's pictures at 1200 x 900 and at full screen on a real X display, in each scaling
// mode, against the pictures the window showed when every mode was drawn by the renderer's GL
// passes (tests/fixtures/window, made by this test with VYREX_TAKE_WINDOW_PICTURES=FOLDER).
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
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
    for (int i = 0; i < 8; ++i)
        page[static_cast<size_t>(200 + 3 * i) * kPageW + static_cast<size_t>(250 + 5 * i)] = 0xFFFFFFFFu;
    return page;
}

// What the window shows of the line-art page, and where the picture lies in it.
Picture ShowInTheWindow(Scaling scaling, int width, int height, PixelRect& picture) {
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
        picture = window.PictureRect();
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

// How a picture may differ from the one before: not at all, by a level of a channel where the
// smoothing's weight is rounded to the nearest 256th, or in which of two pixels nearest-neighbour
// takes where an output pixel's centre lies exactly on the edge between them.
enum class Allowed { Nothing, OneLevel, EdgeTies };

struct PictureCase {
    Scaling scaling;
    int width, height;
    const char* fixture;
    Allowed allowed;
};

// Whether output pixel i of an axis `output` long, drawn from `source` page pixels, has its
// centre exactly on the edge between two of them.
bool OnAnEdge(int i, int source, int output) {
    return (2 * static_cast<int64_t>(i) + 1) * source % (2 * static_cast<int64_t>(output)) == 0;
}

// The white line down page column 401 as the window shows it, row by row away from every other
// line: how many output pixels it lights across, at most.
int WidestLine(const Picture& shown, const PixelRect& picture) {
    const int centre = picture.x + (401 * picture.w + picture.w / 2) / kPageW;
    int widest = 0;
    for (int y = picture.y + picture.h / 60; y < picture.y + picture.h * 59 / 60; ++y) {
        const int pageRow = (y - picture.y) * kPageH / picture.h;
        if (std::abs(pageRow - 301) <= 2) continue;
        int lit = 0;
        for (int x = centre - 6; x <= centre + 6; ++x)
            lit += (shown.pixels[static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x)] &
                    0xFFFFFFu) != 0;
        widest = std::max(widest, lit);
    }
    return widest;
}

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
    PixelRect rect;
    const Picture shown = ShowInTheWindow(c.scaling, c.width, c.height, rect);
    ASSERT_EQ(shown.width, c.width);
    ASSERT_EQ(shown.height, c.height);
    if (const char* folder = std::getenv("VYREX_TAKE_WINDOW_PICTURES")) {
        ASSERT_TRUE(WritePng(std::string(folder) + "/" + c.fixture, shown));
        return;
    }
    const Picture before = ReadPng(FixturePath(std::string("window/") + c.fixture));
    ASSERT_EQ(before.width, c.width);
    ASSERT_EQ(before.height, c.height);
    int differing = 0, most = 0, offEdges = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x);
            const int d = ChannelDifference(shown.pixels[i] | 0xFF000000u, before.pixels[i] | 0xFF000000u);
            if (d == 0) continue;
            ++differing;
            most = std::max(most, d);
            offEdges += !OnAnEdge(x - rect.x, kPageW, rect.w) && !OnAnEdge(y - rect.y, kPageH, rect.h);
        }
    }
    switch (c.allowed) {
        case Allowed::Nothing: EXPECT_EQ(differing, 0) << "most by " << most; break;
        case Allowed::OneLevel: EXPECT_LE(most, 1) << differing << " pixels differ"; break;
        case Allowed::EdgeTies: EXPECT_EQ(offEdges, 0) << differing << " pixels differ"; break;
    }
    // Where the picture may differ, it is as sharp as before: a one-pixel line at most two output
    // pixels wide, and nearest-neighbour never blends.
    EXPECT_LE(WidestLine(shown, rect), 2);
    if (c.allowed == Allowed::EdgeTies) {
        const std::vector<uint32_t> page = LineArtPage();
        const std::set<uint32_t> pageColours(page.begin(), page.end());
        for (const uint32_t pixel : std::set<uint32_t>(shown.pixels.begin(), shown.pixels.end()))
            EXPECT_TRUE(pageColours.count(pixel | 0xFF000000u)) << std::hex << pixel;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, WindowPictures,
    ::testing::Values(PictureCase{Scaling::Sharp, 1200, 900, "sharp_1200x900.png", Allowed::Nothing},
                      PictureCase{Scaling::Integer, 1200, 900, "integer_1200x900.png", Allowed::Nothing},
                      PictureCase{Scaling::Nearest, 1200, 900, "nearest_1200x900.png", Allowed::EdgeTies},
                      PictureCase{Scaling::Sharp, 1600, 1000, "sharp_1600x1000.png", Allowed::OneLevel},
                      PictureCase{Scaling::Integer, 1600, 1000, "integer_1600x1000.png", Allowed::Nothing},
                      PictureCase{Scaling::Nearest, 1600, 1000, "nearest_1600x1000.png", Allowed::EdgeTies}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

}  // namespace vyrex
