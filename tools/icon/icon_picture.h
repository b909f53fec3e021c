// The icon's picture: the projected aircraft fitted into a square tile, drawn at any size.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ship_view.h"

namespace vyrex {

struct IconStroke {
    double x1, y1, x2, y2;  // in units of the icon's side: 0 to 1
    std::array<uint8_t, 3> rgb;
};

struct IconDesign {
    std::vector<IconStroke> strokes;
    std::array<uint8_t, 3> tile;  // the tile behind the aircraft
};

// Scales and centres the lines into the tile, leaving a margin round them.
IconDesign FitIntoTile(const std::vector<IconLine>& lines, std::array<uint8_t, 3> tile);

inline constexpr double kCornerRadius = 0.18;  // of the side: the tile's rounded corners

// Stroke width as a part of the side for an icon of side pixels: a 64th of the side, but
// never under one pixel, so that the wire frame still reads at 16 pixels.
double StrokeWidth(int side);

// Straight (not premultiplied) RGBA, rows top to bottom, side x side pixels.
std::vector<uint8_t> DrawIcon(const IconDesign& design, int side);

}  // namespace vyrex
