// Build-time tool: draws the game's aircraft, as its ship camera sees it, into the desktop icons
// (hicolor PNGs at every size and an SVG) and the window icon's pixels.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "icon_picture.h"
#include "png_file.h"
#include "ship_view.h"
#include "vector_files.h"

using namespace vyrex;

namespace fs = std::filesystem;

namespace {

constexpr int kWindowIconSide = 64;
// Turned and tipped from the game's view from behind, so the swept wings show nose up to the right.
constexpr float kHeading = 135, kPitch = 160;
constexpr std::array<uint8_t, 3> kTile{16, 16, 40};

int Fail(const std::string& message) {
    std::fprintf(stderr, "vyrex_icongen: %s\n", message.c_str());
    return 1;
}

// The icon's place in the hicolor theme for one size ("16x16", "scalable"), its folder made.
std::string ThemePath(const fs::path& icons, const std::string& size, const std::string& file) {
    const fs::path folder = icons / "hicolor" / size / "apps";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return (folder / file).string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Fail("usage: vyrex_icongen DATA_FOLDER ICON_FOLDER WINDOW_ICON_HEADER SIZE...");
    const fs::path icons = fs::absolute(argv[2]);
    const std::string header = fs::absolute(argv[3]).string();
    std::vector<IconLine> ship;
    try {
        ship = ProjectShip(argv[1], kHeading, kPitch);
    } catch (const std::exception& e) {
        return Fail(std::string("cannot read the ship model in ") + argv[1] + ": " + e.what());
    }
    if (ship.empty()) return Fail(std::string("the ship model in ") + argv[1] + " shows no line");
    const IconDesign design = FitIntoTile(ship, kTile);
    for (int i = 4; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 1 || side > 4096) return Fail(std::string("not an icon size: ") + argv[i]);
        const std::string png = ThemePath(icons, std::to_string(side) + "x" + std::to_string(side), "vyrex.png");
        if (!WritePng(png, side, side, DrawIcon(design, side))) return Fail("cannot write " + png);
    }
    const std::string svg = ThemePath(icons, "scalable", "vyrex.svg");
    if (!WriteTextFile(svg, IconSvg(design))) return Fail("cannot write " + svg);
    if (!WriteTextFile(header, WindowIconHeader(DrawIcon(design, kWindowIconSide), kWindowIconSide)))
        return Fail("cannot write " + header);
    return 0;
}
