// The headless runner's PNG shots and animated GIF captures, read back with libpng and giflib.
#include <gtest/gtest.h>

#include <png.h>
#include <filesystem>

#include "app/runner/page_picture.h"
#include "app/runner/pictures.h"
#include "runner_support.h"
#include "support/picture_decoding.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The shipped world, so the pages hold a whole level in flight.
struct ShippedWorld {
    ShippedWorld() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
    }
    ScratchFolder folder;
};

// A short flight: to a stand, held still, a push of thrust and a turn.
const char* const kFlightStart = "frames 5\ndown 2C\nframes 8\nup 2C\nframes 140\n";
const std::vector<std::string> kFlight = {"frames 6", "down 1E",  "frames 3", "up 1E",   "frames 6",
                                          "down 4B",  "frames 4", "up 4B",    "frames 3"};

std::string ShotName(int number) {
    std::string name = "p";
    name += std::to_string(number);
    return name + ".bmp";
}

// The same flight again, with a shot after every frame: the pages the capture must hold.
std::vector<PagePicture> PagesOfTheFlight(const ShippedWorld& world, const std::string& start) {
    std::string script = start;
    int shots = 0;
    for (const std::string& line : kFlight) {
        if (line.rfind("frames ", 0) != 0) {
            script += line + "\n";
            continue;
        }
        for (int i = std::stoi(line.substr(7)); i > 0; --i) script += "frames 1\nshot " + ShotName(shots++) + "\n";
    }
    EXPECT_EQ(RunScript(script).status, 0);
    std::vector<PagePicture> pages;
    for (int i = 0; i < shots; ++i) pages.push_back(DecodeBmp(world.folder.Read(ShotName(i))));
    return pages;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A given-up or finished file leaves no temporary beside it.
bool NoTemporaryLeft() {
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().filename().string().find("tmp") != std::string::npos) return false;
    return true;
}

}  // namespace

TEST(PngShot, HoldsThePagesIndexesAndItsWholeTableWidenedAsTheBmpIs) {
    ShippedWorld world;
    ASSERT_EQ(RunScript("frames 30\nshot a.png\nshot a.bmp\nshot a.PNG\n").status, 0);
    const std::string bmp = world.folder.Read("a.bmp");
    const PagePicture page = DecodeBmp(bmp);
    const DecodedPng png = DecodePng(world.folder.Read("a.png"));
    EXPECT_EQ(png.width, 800u);
    EXPECT_EQ(png.height, 600u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_FALSE(png.hasTransparency);
    ASSERT_EQ(png.palette.size(), 256u);
    for (size_t i = 0; i < 256; ++i) {
        const std::array<uint8_t, 3> fromBmp = {static_cast<uint8_t>(bmp[54 + 4 * i + 2]),
                                                static_cast<uint8_t>(bmp[54 + 4 * i + 1]),
                                                static_cast<uint8_t>(bmp[54 + 4 * i])};
        EXPECT_EQ(png.palette[i], fromBmp) << "entry " << i;
    }
    EXPECT_EQ(png.pixels, page.pixels);
    EXPECT_NE(std::count(page.pixels.begin(), page.pixels.end(), 0), 800 * 600) << "the page shows the level";
    EXPECT_EQ(world.folder.Read("a.PNG"), bmp) << "only a name ending in .png changes the format";
}

TEST(PngShot, KeepsEveryEntryOfTheTableAndEveryIndexAtThePagesEdges) {
    VideoState video;
    video.modeInfo.BytesPerScanLine = 1024;
    video.memory.assign(size_t{1024} * 1200, 0);
    video.visibleFirstLine = 600;
    video.memory[size_t{600} * 1024] = 255;
    video.memory[size_t{1199} * 1024 + 799] = 254;
    video.memory[size_t{600} * 1024 + 800] = 7;  // past the page's width
    for (size_t i = 0; i < 256; ++i)
        video.colourTable[i] = {static_cast<uint8_t>(i % 64), static_cast<uint8_t>(63 - i % 64),
                                static_cast<uint8_t>(i / 4)};
    const DecodedPng png = DecodePng(VisiblePagePng(video));
    ASSERT_EQ(png.palette.size(), 256u);
    for (size_t i = 0; i < 256; ++i)
        EXPECT_EQ(png.palette[i],
                  (std::array<uint8_t, 3>{static_cast<uint8_t>(i % 64 * 4), static_cast<uint8_t>((63 - i % 64) * 4),
                                          static_cast<uint8_t>(i / 4 * 4)}));
    EXPECT_EQ(png.pixels, VisiblePage(video).pixels);
    EXPECT_EQ(png.pixels.front(), 255);
    EXPECT_EQ(png.pixels.back(), 254);
    EXPECT_EQ(std::count(png.pixels.begin(), png.pixels.end(), 0), 800 * 600 - 2);
}

TEST(GifShot, HoldsFrameByFrameThePagesOfTheHeadlessRun) {
    ShippedWorld world;
    const std::string start = std::string("tick 0.02\n") + kFlightStart;
    ASSERT_EQ(RunScript(start + "gif a.gif\n" + Joined(kFlight) + "gif end\n").status, 0);
    const DecodedGif gif = DecodeGif(world.folder.Read("a.gif"));
    const std::vector<PagePicture> pages = PagesOfTheFlight(world, start);
    // At 50 frames a second each frame's delay covers whole frames of the run.
    std::vector<const GifFrame*> timeline;
    for (const GifFrame& f : gif.frames) {
        EXPECT_EQ(f.delay % 2, 0);
        timeline.insert(timeline.end(), static_cast<size_t>(f.delay / 2), &f);
    }
    ASSERT_EQ(timeline.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(timeline[i]->screen, PageColours(pages[i])) << "frame " << i;
    EXPECT_LT(gif.frames.size(), pages.size()) << "the pages held still share a frame";
    EXPECT_GT(gif.frames.size(), 8u);
    EXPECT_TRUE(gif.loopsForever);
}

TEST(GifShot, StartsWithThePageOnShowAndEndsWhereTheScriptSaysOrAtItsEnd) {
    struct Case {
        std::string script;
        std::vector<int> delays;
    };
    const std::vector<Case> cases = {
        // The page already on show is the first frame, held as long as the clock runs.
        {"frames 2\ngif a.gif\nclock 3\ngif end\n", {297}},
        {"frames 2\ngif a.gif\nclock 3\n", {297}},
        // Before the first frame the screen is black; the frames' pages replace it at once.
        {"tick 0.5\ngif a.gif\nframes 2\ngif end\n", {50, 50}},
        // A second capture finishes the first.
        {"tick 0.5\nframes 1\ngif b.gif\nframes 3\ngif a.gif\nframes 1\ngif end\ngif end\n", {50}},
        // The game ended by Escape: the last page is still there to capture.
        {"tick 0.5\nframes 2\ndown 01\nframes 1\ngif a.gif\nframes 5\ngif end\n", {2}},
        // Lines after a malformed one are not run, and the capture is finished all the same.
        {"tick 0.5\ngif a.gif\nframes 2\nbogus\nframes 2\n", {50, 50}},
    };
    for (const Case& c : cases) {
        ShippedWorld world;
        RunScript(c.script);
        const DecodedGif gif = DecodeGif(world.folder.Read("a.gif"));
        std::vector<int> delays;
        for (const GifFrame& f : gif.frames) delays.push_back(f.delay);
        EXPECT_EQ(delays, c.delays) << c.script;
        EXPECT_EQ(fs::exists("b.gif"), c.script.find("b.gif") != std::string::npos) << c.script;
        EXPECT_TRUE(NoTemporaryLeft()) << c.script;
    }
}

TEST(GifShot, AMissingFolderOrAFullDiskStopsTheRunAndKeepsTheOldFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 1\ngif no/a.gif\n", "line 2: Cannot write no/a.gif"},
        {"frames 1\ngif level.3dl/a.gif\n", "line 2: Cannot write level.3dl/a.gif"},
    };
    for (const auto& [script, message] : cases) {
        ShippedWorld world;
        const ScriptRun run = RunScript(script + "dump after.json\n");
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
        EXPECT_FALSE(fs::exists("after.json"));
    }
    // Files may grow to 8 blocks (4 KB): no shot of a page and no capture fits.
    for (const char* line : {"gif old.gif\nframes 40\ngif end\n", "shot old.png\n", "shot old.bmp\n"}) {
        ShippedWorld world;
        for (const char* name : {"old.gif", "old.png", "old.bmp"}) world.folder.Write(name, "the earlier picture");
        const ScriptRun run = RunProgram("-", std::string("frames 3\n") + line + "dump after.json\n", 8);
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_NE(run.err.find("Cannot write old."), std::string::npos) << run.err;
        for (const char* name : {"old.gif", "old.png", "old.bmp"})
            EXPECT_EQ(world.folder.Read(name), "the earlier picture");
        EXPECT_FALSE(fs::exists("after.json"));
        EXPECT_TRUE(NoTemporaryLeft()) << line;
    }
}

TEST(GifShot, TheLineNeedsOneFileOrTheWordEnd) {
    for (const char* line : {"gif", "gif a.gif b.gif", "gif end now"}) {
        ShippedWorld world;
        const ScriptRun run = RunScript(std::string("frames 1\n") + line + "\n");
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_EQ(run.err.rfind("line 2: ", 0), 0u) << run.err;
    }
    ShippedWorld world;
    EXPECT_EQ(RunScript("gif end\nframes 1\ngif end\n").status, 0) << "no capture open: nothing to finish";
}

}  // namespace vyrex
