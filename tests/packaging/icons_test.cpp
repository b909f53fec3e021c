// The icons: every hicolor size, the SVG the same picture, the window icon the same pixels, and
// the tool that draws them giving the same bytes every time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "packaging_support.h"
#include "support/test_support.h"
#include "window_icon_pixels.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr int kThemeSizes[] = {16, 32, 48, 64, 128, 256, 512};

std::string ThemePng(const fs::path& icons, int size) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    return (icons / "hicolor" / name / "apps" / "vyrex.png").string();
}

const uint8_t* Pixel(const RgbaPicture& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

// Pixels near the colour, among the opaque ones.
int CountNear(const RgbaPicture& p, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* c = Pixel(p, x, y);
            if (c[3] == 255 && std::abs(c[0] - r) + std::abs(c[1] - g) + std::abs(c[2] - b) < 48) ++count;
        }
    return count;
}

}  // namespace

TEST(Icons, EveryThemeSizeIsASquareTileWithTheAircraftInTheGamesColours) {
    for (const int size : kThemeSizes) {
        SCOPED_TRACE(size);
        const RgbaPicture icon = ReadPng(ThemePng(VYREX_ICON_DIR, size));
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // Rounded corners: the very corner is (all but) clear, the middle of each edge is the tile.
        EXPECT_LT(Pixel(icon, 0, 0)[3], 8);
        EXPECT_LT(Pixel(icon, size - 1, size - 1)[3], 8);
        EXPECT_EQ(Pixel(icon, size / 2, 0)[3], 255);
        EXPECT_EQ(Pixel(icon, 0, size / 2)[3], 255);
        if (size < 48) continue;  // below that the thin lines blend with the tile
        EXPECT_GT(CountNear(icon, 85, 85, 255), size / 2) << "the wings, in the palette's light blue";
        EXPECT_GT(CountNear(icon, 255, 255, 255), size / 4) << "the fuselage, in white";
    }
}

TEST(Icons, TheWindowIconHasThePixelsOfThe64PixelIcon) {
    const RgbaPicture icon = ReadPng(ThemePng(VYREX_ICON_DIR, 64));
    ASSERT_EQ(kWindowIconSide, 64);
    ASSERT_EQ(icon.rgba.size(), sizeof kWindowIconRgba);
    EXPECT_TRUE(std::equal(icon.rgba.begin(), icon.rgba.end(), kWindowIconRgba));
}

TEST(Icons, TheScalableIconDrawsTheSamePictureAsThePngs) {
    if (!ProgramInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    ScratchFolder folder;
    const std::string svg = std::string(VYREX_ICON_DIR) + "/hicolor/scalable/apps/vyrex.svg";
    const ProgramRun run = RunCommand("rsvg-convert -w 256 -h 256 '" + svg + "' -o svg.png");
    ASSERT_EQ(run.status, 0) << run.err;
    const RgbaPicture drawn = ReadPng("svg.png");
    const RgbaPicture png = ReadPng(ThemePng(VYREX_ICON_DIR, 256));
    ASSERT_EQ(drawn.rgba.size(), png.rgba.size());
    double difference = 0;
    for (size_t i = 0; i < png.rgba.size(); ++i) difference += std::abs(int(drawn.rgba[i]) - int(png.rgba[i]));
    // Two renderers of the same lines differ only along their anti-aliased edges.
    EXPECT_LT(difference / static_cast<double>(png.rgba.size()), 2.0);
}

TEST(Icons, DrawingThemAgainGivesTheSameBytes) {
    ScratchFolder folder;
    std::string sizes;
    for (const int size : kThemeSizes) {
        sizes += ' ';
        sizes += std::to_string(size);
    }
    const ProgramRun run =
        RunCommand(std::string("'") + VYREX_ICONGEN + "' '" + VYREX_DATA + "' again again/window.h" + sizes);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const int size : kThemeSizes)
        EXPECT_EQ(ReadText(ThemePng("again", size)), ReadText(ThemePng(VYREX_ICON_DIR, size))) << size;
    EXPECT_EQ(ReadText("again/hicolor/scalable/apps/vyrex.svg"),
              ReadText(std::string(VYREX_ICON_DIR) + "/hicolor/scalable/apps/vyrex.svg"));
    EXPECT_EQ(ReadText("again/window.h"), ReadText(VYREX_WINDOW_ICON_HEADER));
}

}  // namespace vyrex
