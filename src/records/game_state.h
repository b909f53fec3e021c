// GameState: the global record of the game's variables, read and written by every subsystem.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/line_record.h"

namespace vyrex {

inline constexpr int kAngleTableEntries = 361;  // whole degrees 0..360
inline constexpr float kPi = 3.142f;  // the game's pi, in every degree-to-radian conversion
inline constexpr float kHalfTurnDegrees = 180.0f;
inline constexpr float kFullTurnDegrees = 360.0f;

struct GameState {
    // Flight state.
    float dx = 0, dy = 0, dz = 0;
    float dxspeed = 0, dyspeed = 0, dzspeed = 0;
    float theta = 0, phi = 0, stheta = 0, sphi = 0;
    float movespeed = 0;
    float thetarate = 0, phirate = 0, sthetarate = 0, sphirate = 0;
    float speed = 0;

    // View and drawing.
    int16_t per = 0, centrex = 0, centrey = 0;
    float constphi = 0;
    int16_t gridon = 0;
    float sdx = 0, sdy = 0, sdz = 0;
    int16_t sortit = 0;
    int16_t col = 0;
    float var1 = 0, var2 = 0, var3 = 0, var4 = 0;
    std::string var1str;
    int16_t drawpage = 0;
    float shotcount = 0;
    std::array<float, kAngleTableEntries> sintable{};
    std::array<float, kAngleTableEntries> costable{};

    // Files and line tables. The four tables of 1501 entries are allocated by StartUp.
    std::string levelfile, shipfile;
    std::vector<LineRecord> levellines;
    std::vector<LineRecord> drawlist;
    std::vector<float> depthkey;
    std::vector<int16_t> sortorder;
    std::array<LineRecord, kShipTableEntries> shiplines{};
    std::array<LineRecord, kGridTableEntries> gridlines{};
    int16_t passcount = 0;  // entries the current render pass has put into drawlist
    int16_t sortcount = 0;  // valid sortorder entries after the last sort

    // Console and scripts.
    std::string keytext;
    float steps = 0;
    int16_t printx = 0, printy = 0, printc = 0;

    // Console variables that only the console reads and writes.
    float accelerate = 0, speedvar = 0, jumpspeed = 0, adx = 0, ady = 0;
    int16_t iniy = 0, jumpdown = 0, ac = 0, eac = 0, mac = 0, bac = 0, inispeed = 0, downn = 0;
    int16_t levellimit = 0, levellimit2 = 0, obj = 0, spiker = 0, grad = 0, zero = 0;
    int16_t gravity = 0, wall = 0, fixfps = 0, mouseon = 0, lb = 0, rb = 0;
};

}  // namespace vyrex
