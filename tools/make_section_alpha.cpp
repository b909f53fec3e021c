// Writes the game's data files: the section alpha level, the ship model and the 256-colour palette.
//
// Not part of the build. From the repository root:
//   g++ -std=c++20 -O2 -o /tmp/make_section_alpha tools/make_section_alpha.cpp && /tmp/make_section_alpha data
//
// Level points are given in file units, (x, z, y) in the file, and the game multiplies them by 3:
// the ground is at z = 85 (255 in the world), up is smaller z, and the aircraft starts at the
// origin looking along -y, with +x on its left.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace vyrex;

namespace {

struct Point {
    double x, y, z;
};

struct Line {
    Point a, b;
    int colour;
};

using Lines = std::vector<Line>;

constexpr double kGround = 85;
constexpr double kPi = 3.14159265358979;

// Colours of the palette's first sixteen entries.
constexpr int kBlue = 1, kGreen = 2, kCyan = 3, kGrey = 7, kDarkGrey = 8, kLightBlue = 9;
constexpr int kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kPink = 13, kYellow = 14, kWhite = 15;

void Add(Lines& out, Point a, Point b, int colour) { out.push_back({a, b, colour}); }

// A polygon through the points in order, closed back to the first.
void Loop(Lines& out, const std::vector<Point>& corners, int colour) {
    for (size_t i = 0; i < corners.size(); ++i) Add(out, corners[i], corners[(i + 1) % corners.size()], colour);
}

// An upright box standing on the ground: its outline and a band of floors every so often.
void Tower(Lines& out, double x, double y, double halfWidth, double height, int colour, int floorColour) {
    auto ring = [&](double z) {
        return std::vector<Point>{{x - halfWidth, y - halfWidth, z},
                                  {x + halfWidth, y - halfWidth, z},
                                  {x + halfWidth, y + halfWidth, z},
                                  {x - halfWidth, y + halfWidth, z}};
    };
    const auto foot = ring(kGround);
    const auto top = ring(kGround - height);
    Loop(out, top, colour);
    for (size_t i = 0; i < 4; ++i) Add(out, foot[i], top[i], colour);
    Loop(out, foot, colour);
    for (double z = kGround - 50; z > kGround - height + 20; z -= 50) {
        const auto floor = ring(z);
        Add(out, floor[0], floor[1], floorColour);
        Add(out, floor[1], floor[2], floorColour);
    }
}

// A ring standing across the flight path on a pole, centred at flying height.
void Ring(Lines& out, double x, double y, double centreZ, double radius, int colour) {
    std::vector<Point> rim;
    for (int k = 0; k < 16; ++k) {
        const double a = 2 * kPi * k / 16;
        rim.push_back({x + radius * std::cos(a), y, centreZ + radius * std::sin(a)});
    }
    Loop(out, rim, colour);
    Add(out, {x - 6, y, kGround}, {x, y, centreZ + radius}, kGrey);
    Add(out, {x + 6, y, kGround}, {x, y, centreZ + radius}, kGrey);
}

// The runway ahead of the start: edges in pieces, a dashed centre line and the two thresholds.
void Runway(Lines& out) {
    constexpr double kHalfWidth = 40, kStart = -60, kEnd = -2460, kPiece = 200;
    for (double y = kStart; y > kEnd; y -= kPiece) {
        Add(out, {-kHalfWidth, y, kGround}, {-kHalfWidth, y - kPiece, kGround}, kWhite);
        Add(out, {kHalfWidth, y, kGround}, {kHalfWidth, y - kPiece, kGround}, kWhite);
    }
    for (double y = kStart - 60; y > kEnd + 60; y -= 100) Add(out, {0, y, kGround}, {0, y - 40, kGround}, kYellow);
    for (double end : {kStart, kEnd}) {
        Add(out, {-kHalfWidth, end, kGround}, {kHalfWidth, end, kGround}, kWhite);
        const double inward = end == kStart ? -1 : 1;
        for (double x = -kHalfWidth + 8; x < kHalfWidth; x += 10)
            Add(out, {x, end, kGround}, {x, end + inward * 40, kGround}, kWhite);
    }
}

// A hangar beside the start: a long box under a pitched roof, its door towards the runway.
void Hangar(Lines& out, double x, double y) {
    constexpr double kHalfWidth = 50, kLength = 120, kWall = 40, kRidge = 65;
    std::array<double, 2> ends{y, y - kLength};
    for (double e : ends) {
        Loop(out,
             {{x - kHalfWidth, e, kGround},
              {x + kHalfWidth, e, kGround},
              {x + kHalfWidth, e, kGround - kWall},
              {x, e, kGround - kRidge},
              {x - kHalfWidth, e, kGround - kWall}},
             kLightBlue);
    }
    for (double side : {-kHalfWidth, kHalfWidth}) {
        Add(out, {x + side, ends[0], kGround}, {x + side, ends[1], kGround}, kLightBlue);
        Add(out, {x + side, ends[0], kGround - kWall}, {x + side, ends[1], kGround - kWall}, kLightBlue);
    }
    Add(out, {x, ends[0], kGround - kRidge}, {x, ends[1], kGround - kRidge}, kLightBlue);
    const double door = x - kHalfWidth;
    Add(out, {door, ends[0] - 20, kGround}, {door, ends[0] - 20, kGround - 30}, kYellow);
    Add(out, {door, ends[0] - 20, kGround - 30}, {door, ends[1] + 20, kGround - 30}, kYellow);
    Add(out, {door, ends[1] + 20, kGround - 30}, {door, ends[1] + 20, kGround}, kYellow);
}

// The control tower: a shaft, a glass cab wider than the shaft, and an antenna.
void ControlTower(Lines& out, double x, double y) {
    Tower(out, x, y, 12, 120, kGrey, kDarkGrey);
    const double cabFloor = kGround - 120, cabTop = cabFloor - 25;
    std::vector<Point> low, high;
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * kPi * (k + 0.5) / 8;
        low.push_back({x + 24 * std::cos(a), y + 24 * std::sin(a), cabFloor});
        high.push_back({x + 28 * std::cos(a), y + 28 * std::sin(a), cabTop});
    }
    Loop(out, low, kLightCyan);
    Loop(out, high, kLightCyan);
    for (int k = 0; k < 8; k += 2) Add(out, low[k], high[k], kLightCyan);
    Add(out, {x, y, cabTop}, {x, y, cabTop - 60}, kLightRed);
}

// The arch at the far end of section alpha: two legs, a lintel and a diamond hung in it.
void FinishGate(Lines& out, double y) {
    constexpr double kHalfSpan = 120, kHeight = 220;
    for (double side : {-kHalfSpan, kHalfSpan}) {
        Add(out, {side - 10, y, kGround}, {side, y, kGround - kHeight}, kPink);
        Add(out, {side + 10, y, kGround}, {side, y, kGround - kHeight}, kPink);
    }
    Add(out, {-kHalfSpan - 20, y, kGround - kHeight}, {kHalfSpan + 20, y, kGround - kHeight}, kPink);
    Add(out, {-kHalfSpan - 20, y, kGround - kHeight - 12}, {kHalfSpan + 20, y, kGround - kHeight - 12}, kPink);
    Loop(out,
         {{0, y, kGround - kHeight + 10},
          {30, y, kGround - kHeight + 45},
          {0, y, kGround - kHeight + 80},
          {-30, y, kGround - kHeight + 45}},
         kYellow);
}

// A pyramid marker for a turning point off the runway.
void Pyramid(Lines& out, double x, double y, double half, double height, int colour) {
    const std::vector<Point> foot{{x - half, y - half, kGround},
                                  {x + half, y - half, kGround},
                                  {x + half, y + half, kGround},
                                  {x - half, y + half, kGround}};
    Loop(out, foot, colour);
    for (const Point& p : foot) Add(out, p, {x, y, kGround - height}, colour);
}

Lines SectionAlpha() {
    Lines out;
    Runway(out);
    Hangar(out, -160, -80);
    ControlTower(out, 170, -260);
    // Rings at flying height in a gentle slalom down the runway and beyond.
    const std::array<int, 6> ringColours{kLightRed, kLightGreen, kYellow, kLightCyan, kPink, kLightGreen};
    for (int k = 0; k < 6; ++k) {
        const double x = k % 3 == 1 ? 90 : (k % 3 == 2 ? -90 : 0);
        Ring(out, x, -500 - 450.0 * k, -10, 55, ringColours[k]);
    }
    // Towers in two rows either side of the runway, growing towards the end.
    for (int k = 0; k < 5; ++k) {
        const double y = -700 - 550.0 * k;
        Tower(out, 260 + 20 * k, y, 30, 120 + 50 * k, kLightBlue, kBlue);
        Tower(out, -280 - 20 * k, y - 275, 25, 150 + 40 * k, kCyan, kBlue);
    }
    Pyramid(out, 700, -1800, 60, 110, kGreen);
    Pyramid(out, -750, -2300, 60, 110, kGreen);
    FinishGate(out, -3300);
    return out;
}

// The ship as the ship camera shows it: in its own frame depth is -y - 2, across is -x and down
// is z, so with the start angles a point (x, y, z) lands about 256 (-x, z) / (-y + 254) from the
// centre. The aircraft is seen from behind and above, below the middle of the screen.
Lines Ship() {
    Lines out;
    // Drawn around a fuselage line 130 below the axis, then enlarged and lowered to sit low on the screen.
    auto p = [](double across, double down, double depth) {
        return Point{-1.3 * across, -depth - 2, 165 + 1.3 * (down - 130)};
    };
    constexpr double kTail = 20, kBody = 230, kNose = 300;
    // Fuselage: a diamond section from the tail to the front, closing to the nose.
    const std::vector<Point> tail{p(0, 115, kTail), p(16, 130, kTail), p(0, 145, kTail), p(-16, 130, kTail)};
    const std::vector<Point> front{p(0, 112, kBody), p(14, 130, kBody), p(0, 142, kBody), p(-14, 130, kBody)};
    const Point nose = p(0, 132, kNose);
    Loop(out, tail, 12);
    Loop(out, front, 7);
    for (size_t i = 0; i < 4; ++i) {
        Add(out, tail[i], front[i], 15);
        Add(out, front[i], nose, 15);
    }
    // Canopy over the front of the fuselage.
    const Point canopyBack = p(0, 112, 160), canopyTop = p(0, 98, 200), canopyFront = p(0, 112, 228);
    Add(out, canopyBack, canopyTop, 11);
    Add(out, canopyTop, canopyFront, 11);
    Add(out, p(-9, 118, 175), canopyTop, 11);
    Add(out, p(9, 118, 175), canopyTop, 11);
    // Swept wings.
    for (double side : {1.0, -1.0}) {
        Loop(out, {p(side * 15, 132, 200), p(side * 190, 134, 125), p(side * 190, 134, 100), p(side * 15, 132, 95)}, 9);
        Add(out, p(side * 190, 134, 125), p(side * 190, 124, 112), 12);  // wing-tip fence
        Loop(out, {p(side * 15, 128, 60), p(side * 75, 128, 28), p(side * 75, 128, 18), p(side * 15, 128, 22)}, 9);
    }
    // Fin.
    Loop(out, {p(0, 115, 75), p(0, 60, 32), p(0, 60, 18), p(0, 115, kTail)}, 14);
    // Exhaust glow inside the tail section.
    Loop(out, {p(0, 122, kTail), p(8, 130, kTail), p(0, 138, kTail), p(-8, 130, kTail)}, 12);
    return out;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

bool WriteLines(const std::string& path, const Lines& lines, const char* what) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    for (const Line& l : lines) {
        // x1 of 0.2 would end the file early.
        if (Number(l.a.x) == "0.2") std::fprintf(stderr, "%s: a line starts at x 0.2\n", what);
        std::fprintf(f, "%s, %s, %s, %s, %s, %s, %d, 0\n", Number(l.a.x).c_str(), Number(l.a.z).c_str(),
                     Number(l.a.y).c_str(), Number(l.b.x).c_str(), Number(l.b.z).c_str(), Number(l.b.y).c_str(),
                     l.colour);
    }
    std::fprintf(f, "0.2, 0, 0, 0, 0, 0, 0, 0\n");
    std::fclose(f);
    std::printf("%s: %zu lines\n", path.c_str(), lines.size());
    return true;
}

// The customary 256-colour start-up palette of the VGA, in 6-bit components.
std::vector<std::array<int, 3>> StandardPalette() {
    std::vector<std::array<int, 3>> p = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                         {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                         {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                         {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    for (int grey : {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63}) p.push_back({grey, grey, grey});
    // Nine hue wheels of 24 colours: three strengths, each at three saturations.
    const std::array<std::array<int, 5>, 9> levels{{{0, 16, 31, 47, 63},
                                                    {31, 39, 47, 55, 63},
                                                    {45, 49, 54, 58, 63},
                                                    {0, 7, 14, 21, 28},
                                                    {14, 17, 21, 24, 28},
                                                    {20, 22, 24, 26, 28},
                                                    {0, 4, 8, 12, 16},
                                                    {8, 10, 12, 14, 16},
                                                    {11, 12, 13, 15, 16}}};
    for (const auto& l : levels) {
        const int lo = l[0], hi = l[4];
        for (int k = 0; k < 4; ++k) p.push_back({l[k], lo, hi});  // blue to magenta
        for (int k = 0; k < 4; ++k) p.push_back({hi, lo, l[4 - k]});  // magenta to red
        for (int k = 0; k < 4; ++k) p.push_back({hi, l[k], lo});  // red to yellow
        for (int k = 0; k < 4; ++k) p.push_back({l[4 - k], hi, lo});  // yellow to green
        for (int k = 0; k < 4; ++k) p.push_back({lo, hi, l[k]});  // green to cyan
        for (int k = 0; k < 4; ++k) p.push_back({lo, l[4 - k], hi});  // cyan to blue
    }
    while (p.size() < 256) p.push_back({0, 0, 0});
    return p;
}

bool WritePalette(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto palette = StandardPalette();
    for (size_t i = 0; i < palette.size(); ++i)
        std::fprintf(f, "%zu, %d, %d, %d\n", i, palette[i][0], palette[i][1], palette[i][2]);
    std::fclose(f);
    std::printf("%s: %zu entries\n", path.c_str(), palette.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "data";
    const bool ok = WriteLines(folder + "/level.3dl", SectionAlpha(), "level") &&
                    WriteLines(folder + "/nship.3dl", Ship(), "ship") && WritePalette(folder + "/pal256.pal");
    if (!ok) std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
