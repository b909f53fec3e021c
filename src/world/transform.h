// The two cameras, the camera transform with its depth culling, and the perspective projection.
#pragma once

namespace vyrex {

struct Game;
struct GameState;
struct LineRecord;

inline constexpr float kNearLimit = -255.0f;
inline constexpr float kWorldFarLimit = 150000.0f;
inline constexpr float kShipFarLimit = 2000.0f;
inline constexpr float kKeyEndValue = -3276.0f;

struct Camera {
    float ox = 0, oy = 0, oz = 0;  // offset added to every point
    float heading = 0, pitch = 0;  // degrees
};

// The world camera pitches by constphi, not by the aircraft's phi.
Camera WorldCamera(const GameState& s);
Camera ShipCamera(const GameState& s);

// Appends the line in camera coordinates to drawlist and its first depth to depthkey, unless
// both depths lie at or behind the near limit or at or beyond the far limit.
void TransformLine(Game& g, const LineRecord& line, const Camera& camera, float farLimit);

struct ScreenLine {
    float sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
};

// The entry's two points on the screen; depths at or behind the near limit count as at it.
ScreenLine ProjectLine(const GameState& s, const LineRecord& entry);

}  // namespace vyrex
