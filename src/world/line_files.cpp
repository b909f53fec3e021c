// LoadLevel and LoadShip: the .3dl line files, read item by item into the level and ship tables.
#include "world/line_files.h"

#include <string>

#include "fault/runtime_fault.h"
#include "records/game.h"
#include "world/generated_geometry.h"
#include "world/number_file.h"
#include "world/palette_file.h"

namespace vyrex {

namespace {

// The level table must keep room for the spiral and the end mark behind the file's lines.
constexpr int kMaxLevelFileLines = kLineTableEntries - kSpiralLines - 1;
constexpr int kMaxShipLines = kShipTableEntries - 1;

// Kept: the rest of a record after its x1, in the file's order: each point is given as (x, z, y).
void ReadRecordAfterX1(NumberFile& file, LineRecord& r) {
    r.z1 = file.ReadSingle();
    r.y1 = file.ReadSingle();
    r.x2 = file.ReadSingle();
    r.z2 = file.ReadSingle();
    r.y2 = file.ReadSingle();
}

void ReadColourAndSpare(NumberFile& file, LineRecord& r) {
    r.colour = file.ReadWhole();
    r.spare = file.ReadWhole();
}

float Scaled(float coordinate) { return static_cast<float>(coordinate * kLevelScale); }

void ScaleRecord(LineRecord& r) {
    for (float* c : {&r.x1, &r.y1, &r.z1, &r.x2, &r.y2, &r.z2}) *c = Scaled(*c);
}

// Mended: a file with more lines than its table holds ends start-up instead of overrunning the table.
[[noreturn]] void RefuseTooLong(const std::string& what, const std::string& name, int limit) {
    throw RuntimeFault(what + " too long", name + " holds more than " + std::to_string(limit) + " lines");
}

}  // namespace

void LoadLevel(Game& g) {
    GameState& s = g.state;
    LoadPalette(g);
    int i = 0;
    {
        NumberFile file(s.levelfile);
        i = ReadLevelLines(s, file);
    }
    MakeSpiral(g, i);
    MakeGrid(g);
    s.levellines[i + kSpiralLines].endmark = 1;
}

void LoadShip(Game& g) {
    GameState& s = g.state;
    NumberFile file(s.shipfile);
    const int i = ReadShipLines(s, file);
    s.shiplines[i].endmark = 1;
}

int ReadLevelLines(GameState& s, NumberFile& file) {
    int i = 0;
    while (true) {
        LineRecord& r = s.levellines[i];
        r.x1 = file.ReadSingle();
        // Kept: only the end record's first number is read, so no line can start at x 0.2.
        if (r.x1 == kListEndValue) break;
        if (i == kMaxLevelFileLines) RefuseTooLong("Level file", file.Name(), kMaxLevelFileLines);
        ReadRecordAfterX1(file, r);
        ScaleRecord(r);
        ReadColourAndSpare(file, r);
        ++i;
    }
    return i;
}

int ReadShipLines(GameState& s, NumberFile& file) {
    int i = 0;
    while (true) {
        LineRecord& r = s.shiplines[i];
        r.x1 = file.ReadSingle();
        if (r.x1 == kListEndValue) break;
        if (i == kMaxShipLines) RefuseTooLong("Ship model file", file.Name(), kMaxShipLines);
        ReadRecordAfterX1(file, r);
        ReadColourAndSpare(file, r);
        ++i;
        // Decided: the model may simply stop after a whole record; blanks after it count as the end.
        if (file.AtEnd()) break;
    }
    return i;
}

}  // namespace vyrex
