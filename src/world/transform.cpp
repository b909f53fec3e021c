// The two cameras, the camera transform with its depth culling, and the perspective projection.
#include "world/transform.h"

#include <cmath>

#include "records/angle_tables.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

struct Trig {
    double sh, ch, sp, cp;  // sine and cosine of heading and pitch, from the tables
};

Trig TableTrig(const GameState& s, const Camera& camera) {
    const int h = AngleIndex(camera.heading);
    const int p = AngleIndex(camera.pitch);
    return {s.sintable[h], s.costable[h], s.sintable[p], s.costable[p]};
}

struct CameraPoint {
    float X, Y, Z;
};

// Only the x term is negated, which puts world +x on the left when the heading is 90.
CameraPoint Offset(float x, float y, float z, const Camera& c) {
    return {ToSingle(-(double(x) + c.ox)), ToSingle(double(y) + c.oy), ToSingle(double(z) + c.oz)};
}

float Depth(const CameraPoint& q, const Trig& t) {
    return ToSingle(q.X * t.ch * t.sp - q.Y * t.sh * t.sp - q.Z * t.cp + 1);
}

float Across(const CameraPoint& q, const Trig& t) { return ToSingle(q.X * t.sh + q.Y * t.ch); }

float Down(const CameraPoint& q, const Trig& t) { return ToSingle(q.X * t.ch * t.cp - q.Y * t.sh * t.cp + q.Z * t.sp); }

void ProjectPoint(const GameState& s, float u, float v, float w, float& sx, float& sy) {
    if (w <= kNearLimit) w = kNearLimit;
    const float shifted = ToSingle(double(w) + s.per);
    sx = ToSingle(double(s.per) * u / shifted + s.centrex);
    sy = ToSingle(double(s.per) * v / shifted + s.centrey);
}

}  // namespace

Camera WorldCamera(const GameState& s) { return {s.dx, s.dy, s.dz, s.theta, s.constphi}; }

Camera ShipCamera(const GameState& s) { return {s.sdx, s.sdy, s.sdz, s.stheta, s.sphi}; }

void TransformLine(Game& g, const LineRecord& line, const Camera& camera, float farLimit) {
    GameState& s = g.state;
    const Trig t = TableTrig(s, camera);
    const CameraPoint q1 = Offset(line.x1, line.y1, line.z1, camera);
    const CameraPoint q2 = Offset(line.x2, line.y2, line.z2, camera);
    LineRecord& entry = s.drawlist[s.passcount];
    entry.z1 = Depth(q1, t);
    entry.z2 = Depth(q2, t);
    s.depthkey[s.passcount] = entry.z1;
    // Depths first, so a culled line costs nothing more; the next line overwrites the entry.
    if (entry.z1 <= kNearLimit && entry.z2 <= kNearLimit) return;
    if (entry.z1 >= farLimit && entry.z2 >= farLimit) return;
    entry.x1 = Across(q1, t);
    entry.y1 = Down(q1, t);
    entry.x2 = Across(q2, t);
    entry.y2 = Down(q2, t);
    entry.colour = line.colour;
    ++s.passcount;
}

ScreenLine ProjectLine(const GameState& s, const LineRecord& entry) {
    ScreenLine out;
    ProjectPoint(s, entry.x1, entry.y1, entry.z1, out.sx1, out.sy1);
    ProjectPoint(s, entry.x2, entry.y2, entry.z2, out.sx2, out.sy2);
    return out;
}

}  // namespace vyrex
