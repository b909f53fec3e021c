// Renders section alpha from a few viewpoints into BMP pictures, to look at the data by eye.
//
// Not part of the build; it draws with a plain line of its own so that it works without the
// display layer. From the repository root (the first command on one line):
//   g++ -std=c++20 -O2 -Isrc -o /tmp/look_at_section_alpha tools/look_at_section_alpha.cpp
//       src/world/*.cpp src/shell/angle_tables.cpp src/shell/start_values.cpp src/shell/read_decimal.cpp
//       src/display/colour_table.cpp src/images/bmp_format.cpp
//       src/platform/*.cpp src/platform/memory/memory_platform.cpp build/generated/font_table.cpp
//   (cd data && /tmp/look_at_section_alpha /tmp/view) && convert /tmp/view-start.bmp /tmp/view-start.png
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "display/primitives.h"
#include "images/bmp_format.h"
#include "platform/memory/memory_host.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"
#include "world/line_files.h"
#include "world/render.h"

using namespace vyrex;

namespace {

constexpr int kWidth = 800, kHeight = 600;

// Start-up's own routines for the values the world reads, without its screen and keyboard steps.
void StartValues(Game& g) {
    AllocateLineTables(g.state);
    SetFirstLineAndPitch(g);
    SetLineFileNames(g.state);
    SetFirstViewValues(g.state);
    SetFirstFlightValues(g.state);
}

void Save(const Game& g, const std::string& path) {
    std::string bytes = BmpHeaders8(kWidth, kHeight, g.video.colourTable);
    for (int y = kHeight - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(&g.video.memory[size_t(y) * kWidth]), kWidth);
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %d lines drawn\n", path.c_str(), g.linesDrawn);
}

void Render(Game& g, const std::string& path) {
    g.video.memory.assign(size_t(kWidth) * kHeight, 0);
    RenderWorld(g);
    Save(g, path);
}

}  // namespace

// A plain solid line with per-pixel clipping, enough to see the picture.
void DrawLine(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t colour, int16_t) {
    int x = x1, y = y1;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) video.memory[size_t(y) * kWidth + x] = uint8_t(colour);
        if (x == x2 && y == y2) return;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
}

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "view";
    MemoryHost host;  // shows nothing and, given no input, takes none
    Machine machine(host);
    Game g(machine);
    GameState& s = g.state;
    StartValues(g);
    LoadLevel(g);
    LoadShip(g);
    BuildAngleTables(s);
    Render(g, prefix + "-start.bmp");
    s.sortit = 1;
    Render(g, prefix + "-start-sorted.bmp");
    s.sortit = 0;
    s.dy = 30000;
    s.theta = 270;
    Render(g, prefix + "-back.bmp");
    s.dy = 0;
    s.dx = -200;
    s.dz = 600;
    s.theta = 100;
    s.stheta = 75;
    s.sphi = 110;
    Render(g, prefix + "-banked.bmp");
    return 0;
}
