// The one record of the wire-frame world: a coloured 3D line, and the sizes of its tables.
#pragma once
#include <cstdint>

namespace vyrex {

struct LineRecord {
    float x1 = 0, y1 = 0, z1 = 0;
    float x2 = 0, y2 = 0, z2 = 0;
    int16_t colour = 0;
    int16_t spare = 0;  // eighth number of a file record; nothing reads it
    int16_t endmark = 0;  // 1 on the record that ends a list
};

inline constexpr int kLineTableEntries = 1501;  // levellines, drawlist, depthkey, sortorder: 0..1500
inline constexpr int kShipTableEntries = 101;  // shiplines: 0..100
inline constexpr int kGridTableEntries = 251;  // gridlines: 0..250
inline constexpr float kListEndValue = 0.2f;  // x1 that ends a .3dl file and a draw list

}  // namespace vyrex
