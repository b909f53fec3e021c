// vyrex-check --picture as a maker meets it: the view is the game's first frame, the map lies the way
// the view looks, the level's palette colours both, and a level with an error gets no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/check/check_options.h"
#include "check/check_support.h"
#include "support/picture_decoding.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kHalf = kPageWidth;
constexpr const char* kGate =
    "-30, 85, -400, -30, -45, -400, 14, 0\n30, 85, -400, 30, -45, -400, 14, 0\n"
    "-30, -45, -400, 30, -45, -400, 12, 0\n0, 85, -100, 0, 85, -700, 10, 0\n0.2, 0, 0, 0, 0, 0, 0, 0\n";

// One half of the picture, 800 x 600 colour indexes.
std::vector<uint8_t> Half(const DecodedPng& png, uint32_t first) {
    std::vector<uint8_t> half;
    for (uint32_t y = 0; y < png.height; ++y) {
        const auto row = png.pixels.begin() + std::ptrdiff_t(y * png.width + first);
        half.insert(half.end(), row, row + kHalf);
    }
    return half;
}

struct Box {
    uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
};

// Where the map shows colour.
Box Where(const std::vector<uint8_t>& map, uint8_t colour) {
    Box box;
    for (uint32_t i = 0; i < map.size(); ++i) {
        if (map[i] != colour) continue;
        const uint32_t x = i % kHalf, y = i / kHalf;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

DecodedPng PictureOf(const ScratchFolder& folder, const std::string& picture, const std::string& level) {
    const ProgramEnd run = RunCheck({"--picture", picture, level});
    EXPECT_EQ(run.status, kCheckClean) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    return DecodePng(folder.Read(picture));
}

}  // namespace

// The view is not drawn again by the checker: it is the page vyrex-headless shows first in flight.
TEST(LevelPicture, TheViewIsTheFirstFrameTheGameShowsOfTheLevel) {
    for (const bool shipped : {true, false}) {
        SCOPED_TRACE(shipped ? "section alpha" : "the gate");
        ScratchFolder folder;
        if (!shipped) folder.Write("level.3dl", kGate);
        AddShippedData();
        const DecodedPng picture = PictureOf(folder, "p.png", "level.3dl");
        ASSERT_EQ(picture.width, 2 * kHalf);
        ASSERT_EQ(picture.height, uint32_t{kPageHeight});
        ASSERT_EQ(RunProgramAs(Headless("frames 2\nshot view.png\n")).status, 0);
        const DecodedPng view = DecodePng(folder.Read("view.png"));
        EXPECT_TRUE(Half(picture, kHalf) == view.pixels);
        EXPECT_EQ(picture.palette, view.palette);
        EXPECT_NE(std::count(view.pixels.begin(), view.pixels.end(), 0), std::ptrdiff_t(view.pixels.size()));
    }
}

// Seen from above with the start's heading to the right, the pilot's left is up: a line ahead
// lies right of the start on its row, a line to the left above it. A mirror would swap them.
TEST(LevelPicture, TheMapShowsWhatLiesAheadRightAndWhatLiesLeftUp) {
    ScratchFolder folder;
    // Colour 13 ahead of the start, colour 10 off to its left (+x), both on the ground, in colours
    // the ship model does not use.
    folder.Write("level.3dl", "0, 85, -300, 0, 85, -600, 13, 0\n200, 85, -100, 260, 85, -100, 10, 0\n0.2\n");
    // The level is started in a scratch folder of the system's, which is gone again afterwards.
    fs::create_directory("tmp");
    const ProgramEnd run = RunProgramAs({.arguments = {VYREX_CHECK, "--picture", "p.png", "level.3dl"},
                                         .environment = {"TMPDIR=" + fs::absolute("tmp").string()}});
    ASSERT_EQ(run.status, kCheckClean) << run.out;
    EXPECT_TRUE(fs::is_empty("tmp"));
    const std::vector<uint8_t> map = Half(DecodePng(folder.Read("p.png")), 0);
    const Box ahead = Where(map, 13), left = Where(map, 10);
    ASSERT_LT(ahead.left, kHalf);
    ASSERT_LT(left.left, kHalf);
    EXPECT_EQ(ahead.top, ahead.bottom) << "a line straight ahead runs along one row";
    EXPECT_GT(ahead.right - ahead.left, 100u) << "the map is framed to the level, not the whole grid";
    EXPECT_LT(left.bottom, ahead.top) << "the pilot's left is up";
    EXPECT_EQ(left.left, left.right) << "a line across the heading runs up and down";
    EXPECT_LT(left.left, ahead.left) << "the line to the left stands nearer the start";
}

// A level folder flies with the palette beside it; without one, with the shipped palette.
TEST(LevelPicture, TheLevelsOwnPaletteColoursTheMapAndTheView) {
    ScratchFolder folder;
    AddShippedData();
    fs::create_directory("own");
    folder.Write("own/level.3dl", kGate);
    std::string palette = folder.Read("pal256.pal");
    palette.replace(palette.find("\n10, 21, 63, 21\n"), 16, "\n10, 1, 2, 3\n");
    folder.Write("own/pal256.pal", palette);
    fs::create_directory("bare");
    folder.Write("bare/level.3dl", kGate);
    const DecodedPng own = PictureOf(folder, "own.png", "own");
    const DecodedPng bare = PictureOf(folder, "bare.png", "bare/level.3dl");
    const DecodedPng shipped = PictureOf(folder, "shipped.png", "level.3dl");
    EXPECT_EQ(own.palette.at(10), (std::array<uint8_t, 3>{4, 8, 12}));
    EXPECT_EQ(bare.palette, shipped.palette);
    EXPECT_NE(own.palette, shipped.palette);
    EXPECT_GT(std::count(own.pixels.begin(), own.pixels.end(), 10), 100) << "the ground line in colour 10";
}

// Checked as vyrex-check checks it: the level's errors and warnings, those beside it only when they
// stop the game. An error leaves the picture as it was.
TEST(LevelPicture, ALevelWithAnErrorGetsItsErrorsAndNoPicture) {
    ScratchFolder folder;
    folder.Write("p.png", "an older picture");
    folder.Write("gate.3dl", "-30,, -45, -400, 30, -45, -400, 12, 0\n0.2\n");
    ProgramEnd run = RunCheck({"--picture", "p.png", "gate.3dl"});
    EXPECT_EQ(run.status, kCheckFoundErrors);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "gate.3dl:1:5: error: Not a number: gate.3dl, item 2: empty item");
    EXPECT_TRUE(run.out.ends_with("\n1 error\n")) << run.out;
    EXPECT_EQ(folder.Read("p.png"), "an older picture");

    fs::create_directory("ship");
    folder.Write("ship/level.3dl", kGate);
    folder.Write("ship/nship.3dl", "1, 2, 3\n");
    run = RunCheck({"--picture", "p.png", "ship"});
    EXPECT_EQ(run.status, kCheckFoundErrors);
    EXPECT_EQ(run.out.substr(0, run.out.find(':')), "ship/nship.3dl");
    EXPECT_EQ(folder.Read("p.png"), "an older picture");

    // The beside files' warnings are theirs: the shipped palette's entry 28 says nothing here.
    fs::remove("ship/nship.3dl");
    AddShippedData();
    fs::copy_file("pal256.pal", "ship/pal256.pal");
    run = RunCheck({"--picture", "p.png", "ship"});
    EXPECT_EQ(run.status, kCheckClean);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.Read("p.png").substr(1, 3), "PNG");
}

TEST(LevelPicture, WhatIsNoPictureOrNoLevelIsAUsageErrorAndWritesNothing) {
    ScratchFolder folder;
    folder.Write("level.3dl", kGate);
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{"--picture", "level.3dl", "p.png"},
         "the picture \"level.3dl\" is a PNG: give it a name ending in .png, then LEVEL"},
        {{"--picture", "p.png", "notes.txt"},
         "\"notes.txt\" is no level: give a .3dl file or a folder holding level.3dl"},
        {{"--picture", "p.png"}, "--picture: 2 required FILE.png LEVEL missing"},
        {{"level.3dl", "--picture", "p.png", "level.3dl"}, "--picture and --info take no files to check and no --kind"},
        {{"--picture", "p.png", "level.3dl", "--info", "r.vxs"}, "--picture and --info go one at a time"},
    };
    for (const auto& c : cases) {
        const ProgramEnd run = RunCheck(c.arguments);
        EXPECT_EQ(run.status, kCheckUsageError) << c.problem;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "vyrex-check: " + c.problem);
        EXPECT_FALSE(fs::exists("p.png"));
    }
    EXPECT_EQ(folder.Read("level.3dl"), kGate);
}

}  // namespace vyrex
