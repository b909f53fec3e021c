// MakeSpiral and MakeGrid: the lines the game builds itself, the spiral overhead and the ground grid.
#include "world/generated_geometry.h"

#include <cmath>

#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

constexpr double kSpiralRadius = 5000;
constexpr double kSpiralHeight = -20000;
constexpr double kSpiralStretch = 20;  // x per degree of the helix angle
constexpr double kSpiralLineLength = 200;
constexpr float kSpiralPhase = 0.001f;
constexpr float kTenDegreesInPiUnits = 31.42f;  // 10 x 3.142: the second point lies 10 degrees back
constexpr float kSpiralStep = 10;
constexpr float kFirstSpiralColour = 96;
constexpr float kLastSpiralColour = 119;

constexpr int kGridLinesPerAxis = 100;
constexpr float kGridSpacing = 1000;
constexpr int16_t kGridColour = 4;

}  // namespace

void MakeSpiral(Game& g, int first) {
    float a = 0;
    float c = kFirstSpiralColour;
    float s = 1;
    for (int k = 0; k < kSpiralLines; ++k) {
        LineRecord& r = g.state.levellines[first + k];
        // Kept: radians with the game's pi of 3.142; the second point is worked out as a x pi minus
        // ten degrees' worth, which is not quite the same sum as (a - 10) x pi.
        const double angle1 = double(a) * kPi / kHalfTurnDegrees + kSpiralPhase;
        const double angle2 = (double(a) * kPi - kTenDegreesInPiUnits) / kHalfTurnDegrees + kSpiralPhase;
        r.x1 = ToSingle(kSpiralStretch * a);
        r.z1 = ToSingle(std::sin(angle1) * kSpiralRadius + kSpiralHeight);
        r.y1 = ToSingle(std::cos(angle1) * kSpiralRadius);
        r.x2 = ToSingle(kSpiralStretch * a - kSpiralLineLength);
        r.z2 = ToSingle(std::sin(angle2) * kSpiralRadius + kSpiralHeight);
        r.y2 = ToSingle(std::cos(angle2) * kSpiralRadius);
        r.colour = static_cast<int16_t>(std::nearbyint(c));
        c = c + s;
        if (c > kLastSpiralColour) c = kLastSpiralColour - 1, s = -1;
        if (c < kFirstSpiralColour) c = kFirstSpiralColour + 1, s = 1;
        a = a + kSpiralStep;
    }
}

void MakeGrid(Game& g) {
    auto& grid = g.state.gridlines;
    for (int t = 1; t <= kGridLinesPerAxis; ++t) {
        const float p = kGridSpacing * t - kGridHalfWidth;
        grid[t - 1] = LineRecord{-kGridHalfWidth, p, kGroundHeight, kGridHalfWidth, p, kGroundHeight, kGridColour};
        grid[kGridLinesPerAxis - 1 + t] =
            LineRecord{p, -kGridHalfWidth, kGroundHeight, p, kGridHalfWidth, kGroundHeight, kGridColour};
    }
    grid[2 * kGridLinesPerAxis].endmark = 1;
}

}  // namespace vyrex
