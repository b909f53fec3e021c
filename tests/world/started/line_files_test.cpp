// The .3dl and palette loaders, the spiral and the grid, and the start-up failures they raise.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "fault/runtime_fault.h"
#include "support/test_support.h"
#include "world/generated_geometry.h"
#include "world/line_files.h"
#include "world/palette_file.h"
#include "world_setup.h"

namespace vyrex {

namespace {

constexpr const char* kPaletteOnly255 = "255 1 2 3\n";

std::string FixtureText(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets up a folder for the files a test writes and a game ready to load them. s refers into t, so
// t must stay declared before it.
struct LoaderTest : ::testing::Test {
    ScratchFolder folder;
    TestGame t;
    GameState& s = t.g().state;
    LoaderTest() { SetStartView(t.g()); }

    // LoadLevel reads the palette too, so a level needs one beside it; LoadShip loads without.
    void WriteFiles(const std::string& level, const std::string& palette = kPaletteOnly255) {
        folder.Write("pal256.pal", palette);
        folder.Write("level.3dl", level);
    }
    // The message and detail a loader stops start-up with; empty when it did not.
    std::pair<std::string, std::string> Failure(void (*loader)(Game&)) {
        // Only RuntimeFault becomes a result; another exception leaves this function and fails the
        // test. The texts are copied into strings because the fault ends with the handler.
        try {
            loader(t.g());
        } catch (const RuntimeFault& fault) {
            return {fault.what(), fault.detail};
        }
        return {};
    }
};

// The coordinates are 3 times 1 to 6, in the file's order x1, z1, y1, x2, z2, y2. The colour 7 and
// the spare 8 come through unscaled.
TEST_F(LoaderTest, LevelRecordIsReadAsXZYAndScaledByThree) {
    WriteFiles(FixtureText("world/one_line.3dl"));
    LoadLevel(t.g());
    const LineRecord& r = s.levellines[0];
    EXPECT_EQ(r.x1, 3);
    EXPECT_EQ(r.z1, 6);
    EXPECT_EQ(r.y1, 9);
    EXPECT_EQ(r.x2, 12);
    EXPECT_EQ(r.z2, 15);
    EXPECT_EQ(r.y2, 18);
    EXPECT_EQ(r.colour, 7);
    EXPECT_EQ(r.spare, 8);
    EXPECT_EQ(s.levellines[1].x1, 0) << "the spiral follows at record 1";
    EXPECT_EQ(s.levellines[1].colour, 96);
    EXPECT_EQ(s.levellines[360].endmark, 0);
    EXPECT_EQ(s.levellines[361].endmark, 1);
}

// These spellings all round to the same single as 0.2. Reading on would fail: two nines are too
// few for a record of eight numbers, and a word is not a number.
TEST_F(LoaderTest, EndRecordMatchesAsSingleAndNothingAfterItIsRead) {
    for (const char* level : {"0.2", ".2, 9, 9", "0.20 this is never read", "+2e-1,"}) {
        SCOPED_TRACE(level);
        WriteFiles(level);
        s.levellines.assign(kLineTableEntries, LineRecord{});
        LoadLevel(t.g());
        EXPECT_EQ(s.levellines[0].colour, 96) << "the spiral takes records 0 to 359";
        EXPECT_EQ(s.levellines[359].endmark, 0);
        EXPECT_EQ(s.levellines[360].endmark, 1);
    }
}

// A comma with blanks or a line end beside it is one separator, and an empty line adds no item. If
// one did, later numbers would slip: y2 must still be 6 * 3 and the spare 8.
TEST_F(LoaderTest, SeparatorsMayBeCommasBlanksOrLineEnds) {
    WriteFiles("1,2 3\r\n4\t, 5,\n6 7\n\n8 0.2");
    LoadLevel(t.g());
    EXPECT_EQ(s.levellines[0].y2, 18);
    EXPECT_EQ(s.levellines[0].spare, 8);
}

// With no lines of its own, the level has the spiral from record 0. Its points circle z -20000 at
// radius 5000, and x1 reaches 359 * 200 = 71800 at record 359. The colour climbs from 96 to 119
// over the first 24 records, is back at 96 on the 47th and climbs again, a period of 46.
TEST_F(LoaderTest, SpiralFirstRecordAndTriangleColours) {
    WriteFiles("0.2");
    LoadLevel(t.g());
    const LineRecord& first = s.levellines[0];
    EXPECT_EQ(first.x1, 0);
    EXPECT_FLOAT_EQ(first.y1, float(5000 * std::cos(0.001)));
    EXPECT_FLOAT_EQ(first.z1, float(5000 * std::sin(0.001) - 20000));
    EXPECT_EQ(first.x2, -200);
    EXPECT_NEAR(first.y2, 5000 * std::cos(-31.42 / 180 + 0.001), 0.01);
    EXPECT_EQ(s.levellines[359].x1, 71800);
    // Records counted from 1: 1st 96, 24th 119, 25th 118, 47th 96, 48th 97.
    for (auto [record, colour] : {std::pair{1, 96}, {24, 119}, {25, 118}, {47, 96}, {48, 97}, {70, 119}})
        EXPECT_EQ(s.levellines[record - 1].colour, colour) << "record " << record;
}

TEST_F(LoaderTest, GridLinesAndEndMark) {
    MakeGrid(t.g());
    const auto& grid = s.gridlines;
    struct Case {
        int index;
        float x1, y1, x2, y2;
    };
    for (const Case& c : {Case{0, -50000, -49000, 50000, -49000}, Case{99, -50000, 50000, 50000, 50000},
                          Case{100, -49000, -50000, -49000, 50000}, Case{199, 50000, -50000, 50000, 50000}}) {
        const LineRecord& r = grid[c.index];
        EXPECT_EQ(r.x1, c.x1) << c.index;
        EXPECT_EQ(r.y1, c.y1) << c.index;
        EXPECT_EQ(r.x2, c.x2) << c.index;
        EXPECT_EQ(r.y2, c.y2) << c.index;
        EXPECT_EQ(r.z1, 255);
        EXPECT_EQ(r.z2, 255);
        EXPECT_EQ(r.colour, 4);
        EXPECT_EQ(r.endmark, 0);
    }
    EXPECT_EQ(grid[200].endmark, 1);
}

// The ship may stop at the end of the file, with or without blanks after its last record, or at
// 0.2. That holds only between records: a file that breaks off inside one fails, and so does one
// without numbers.
TEST_F(LoaderTest, ShipIsUnscaledAndMayStopWithoutEndRecord) {
    for (const char* ship : {"1 2 3 4 5 6 7 8 10 20 30 40 50 60 9 0", "1 2 3 4 5 6 7 8\n10 20 30 40 50 60 9 0\n\n  ",
                             "1 2 3 4 5 6 7 8 10 20 30 40 50 60 9 0 0.2 junk"}) {
        SCOPED_TRACE(ship);
        // Clears the lines and end mark of the previous spelling, which would otherwise satisfy
        // the checks.
        s.shiplines = {};
        folder.Write("nship.3dl", ship);
        LoadShip(t.g());
        EXPECT_EQ(s.shiplines[0].x1, 1);
        EXPECT_EQ(s.shiplines[0].z1, 2);
        EXPECT_EQ(s.shiplines[0].y1, 3);
        EXPECT_EQ(s.shiplines[1].y2, 60);
        EXPECT_EQ(s.shiplines[1].colour, 9);
        EXPECT_EQ(s.shiplines[1].endmark, 0);
        EXPECT_EQ(s.shiplines[2].endmark, 1);
    }
}

// The stop looks at the index before rounding. 254.6 rounds to entry 255 and stores 1, 2, 3 there,
// but reading goes on to entry 5 and then to the real 255, which overwrites that entry with zeros.
TEST_F(LoaderTest, PaletteEntriesStopAtIndexReadingExactly255) {
    struct Case {
        const char* file;
        int entry;
        std::array<uint8_t, 3> rgb;
    };
    const Case cases[] = {
        {"255 1 2 3\n7 9 9 9\n", 255, {1, 2, 3}},
        {"255 1 2 3\n7 9 9 9\n", 7, {0, 0, 0}},  // after 255: never read
        {"254.6 1 2 3\n5 4 4 4\n255 0 0 0", 255, {0, 0, 0}},  // 254.6 fills 255 but goes on
        {"254.6 1 2 3\n5 4 4 4\n255 0 0 0", 5, {4, 4, 4}},
        {"3 10.5 11.5 12.4\n255 0 0 0", 3, {10, 12, 12}},  // halves to even
        {"0 9 9 9\n28 1 1 1\n255 0 0 0", 0, {0, 0, 0}},  // black and white forced
        {"0 9 9 9\n28 1 1 1\n255 0 0 0", 28, {63, 63, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, a colour loaded by an earlier case could pass for the result of a later
        // one.
        t.g().video.colourTable = {};
        folder.Write("pal256.pal", c.file);
        LoadPalette(t.g());
        EXPECT_EQ(t.g().video.colourTable[c.entry], c.rgb) << "entry " << c.entry;
    }
}

// The file open here is not the palette, so code reading through files.input must not expect it to
// stay open across LoadPalette.
TEST_F(LoaderTest, PaletteClosesEveryOpenFile) {
    folder.Write("pal256.pal", kPaletteOnly255);
    folder.Write("data.txt", "1");
    t.g().files.input.open("data.txt", std::ios::in);
    LoadPalette(t.g());
    EXPECT_FALSE(t.g().files.input.is_open());
}

TEST_F(LoaderTest, StartUpFailuresNameTheFile) {
    const std::string line = "1 2 3 4 5 6 7 8\n";
    std::string longLevel, longShip;
    for (int i = 0; i < 1141; ++i) longLevel += line;
    for (int i = 0; i < 101; ++i) longShip += line;
    // An empty palette, level or ship means that the file is not written at all; what only labels
    // the trace.
    struct Case {
        const char* what;
        std::string palette, level, ship;
        std::string message, detail;
    };
    // Each case spoils one file and keeps the other two loadable. Items count from 1 through the
    // whole file, so the 64 in "255 1 64 1" is item 3.
    const Case cases[] = {
        {"no palette", "", "0.2", "0.2", "File not found", "pal256.pal"},
        {"no level", kPaletteOnly255, "", "0.2", "File not found", "level.3dl"},
        {"no ship", kPaletteOnly255, "0.2", "", "File not found", "nship.3dl"},
        {"palette without 255", "3 1 1 1\n", "0.2", "0.2", "Input past end of file", "pal256.pal"},
        {"level without end", kPaletteOnly255, line, "0.2", "Input past end of file", "level.3dl"},
        {"ship ends in a record", kPaletteOnly255, "0.2", "1 2 3", "Input past end of file", "nship.3dl"},
        {"empty ship", kPaletteOnly255, "0.2", " \n", "Input past end of file", "nship.3dl"},
        {"word", kPaletteOnly255, "1 2 x 4 5 6 7 8 0.2", "0.2", "Not a number", "level.3dl, item 3: \"x\""},
        {"two commas", kPaletteOnly255, "1,,2", "0.2", "Not a number", "level.3dl, item 2: empty item"},
        {"leading comma", kPaletteOnly255, ",1", "0.2", "Not a number", "level.3dl, item 1: empty item"},
        {"nan", kPaletteOnly255, "nan", "0.2", "Not a number", "level.3dl, item 1: \"nan\""},
        {"glued text", kPaletteOnly255, "0.2x", "0.2", "Not a number", "level.3dl, item 1: \"0.2x\""},
        // The reason keeps the item's bytes, escapes and all, for the terminal's edge to show; only
        // its length is cut where it is made.
        {"escape", kPaletteOnly255, "\x1b[2J", "0.2", "Not a number", "level.3dl, item 1: \"\x1b[2J\""},
        {"long word", kPaletteOnly255, std::string(100, 'x'), "0.2", "Not a number",
         "level.3dl, item 1: \"" + std::string(64, 'x') + "...\" (cut, 100 bytes)"},
        {"long number", kPaletteOnly255, "1" + std::string(99, '0'), "0.2", "Number out of range",
         "level.3dl, item 1: 1" + std::string(63, '0') + "... (cut, 100 bytes) is outside the range of a single"},
        {"colour", kPaletteOnly255, "1 2 3 4 5 6 32768 0 0.2", "0.2", "Number out of range",
         "level.3dl, item 7: 32768 is outside -32768 to 32767"},
        {"huge", kPaletteOnly255, "1e39", "0.2", "Number out of range",
         "level.3dl, item 1: 1e39 is outside the range of a single"},
        {"palette index", "256 1 1 1\n", "0.2", "0.2", "Number out of range",
         "pal256.pal, item 1: 256 is outside 0 to 255"},
        {"component", "255 1 64 1\n", "0.2", "0.2", "Number out of range", "pal256.pal, item 3: 64 is outside 0 to 63"},
        {"long level", kPaletteOnly255, longLevel + "0.2", "0.2", "Level file too long",
         "level.3dl holds more than 1140 lines"},
        {"long ship", kPaletteOnly255, "0.2", longShip, "Ship model file too long",
         "nship.3dl holds more than 100 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder: the level written for "no palette" would still be there when
        // "no level" needs it missing.
        for (const char* name : {"pal256.pal", "level.3dl", "nship.3dl"}) std::filesystem::remove(folder.path() / name);
        if (!c.palette.empty()) folder.Write("pal256.pal", c.palette);
        if (!c.level.empty()) folder.Write("level.3dl", c.level);
        if (!c.ship.empty()) folder.Write("nship.3dl", c.ship);
        // The lambda captures nothing, so it converts to the plain function pointer Failure takes.
        // A fault in LoadLevel keeps LoadShip from running.
        auto failure = Failure([](Game& g) {
            LoadLevel(g);
            LoadShip(g);
        });
        EXPECT_EQ(failure.first, c.message);
        EXPECT_EQ(failure.second, c.detail);
    }
}

// 1140 level lines fill records 0 to 1139, the spiral takes 1140 to 1499 and the end mark 1500.
// The ship's 100 lines leave record 100 for its mark. One more line in either file is a start-up
// failure.
TEST_F(LoaderTest, LargestFilesFitTheirTables) {
    const std::string line = "1 2 3 4 5 6 7 8\n";
    std::string level, ship;
    for (int i = 0; i < 1140; ++i) level += line;
    for (int i = 0; i < 100; ++i) ship += line;
    WriteFiles(level + "0.2");
    folder.Write("nship.3dl", ship);
    LoadLevel(t.g());
    LoadShip(t.g());
    EXPECT_EQ(s.levellines[1500].endmark, 1);
    EXPECT_EQ(s.levellines[1140].colour, 96);
    EXPECT_EQ(s.shiplines[100].endmark, 1);
}

TEST_F(LoaderTest, ShippedDataLoadsWithinItsTables) {
    for (const char* name : {"pal256.pal", "level.3dl", "nship.3dl"}) {
        std::ifstream in(DataPath(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        folder.Write(name, text.str());
    }
    LoadLevel(t.g());
    LoadShip(t.g());
    // A list's length is found by walking to the first record with endmark 1; the level's count
    // includes the spiral's 360.
    int levelLines = 0, shipLines = 0;
    while (s.levellines[levelLines].endmark != 1) ++levelLines;
    while (s.shiplines[shipLines].endmark != 1) ++shipLines;
    EXPECT_GE(levelLines, 360 + 300) << "several hundred lines of our own before the spiral";
    EXPECT_GE(shipLines, 20);
    const auto& colours = t.g().video.colourTable;
    EXPECT_EQ(colours[4], (std::array<uint8_t, 3>{42, 0, 0})) << "the grid's colour";
    EXPECT_EQ(colours[255], (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_NE(colours[96], colours[119]) << "the spiral's colours differ along it";
}

}  // namespace

}  // namespace vyrex
