// A file-size limit (ulimit -f) is a write fault like a full disk: the run goes on or stops as it would there.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

bool NoTemporaryLeft(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().native().find(".vyrex-tmp-") != std::string::npos) return false;
    return true;
}

// F10 in flight, then the console's save: two faults, one frame each, and the flight goes on.
const char* const kPictureAndSave =
    "frames 2\ndown 44\nframes 1\nup 44\nframes 1\n"
    "down 29\nframes 1\nup 29\nframes 10\ntype save notes\nkey enter\nframes 20\n";

}  // namespace

TEST(FileSizeLimit, AShotPastItStopsTheRunWithStatusOneAsOnAFullDisk) {
    ScratchFolder folder;
    CopyStartupWorld();
    ProgramStart start = Headless("frames 1\nshot page.bmp\ndump after.json\n");
    start.fileSizeLimit = 0;
    const ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 1) << "153 is the program ended by SIGXFSZ";
    EXPECT_EQ(run.err, "line 2: Cannot write page.bmp: File too large\n");
    EXPECT_FALSE(fs::exists("page.bmp"));
    EXPECT_FALSE(fs::exists("after.json"));
    EXPECT_TRUE(NoTemporaryLeft("."));
}

TEST(FileSizeLimit, AnF10PictureOrASavePastItIsARunTimeFaultAndTheFlightGoesOn) {
    ScratchFolder folder;
    CopyStartupWorld();
    folder.Write("console.bmp", "");  // start-up would make it, which the limit allows only empty
    ProgramStart start = Headless(kPictureAndSave, {"--faults"});
    start.fileSizeLimit = 0;
    const ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "fault: frame 3: Cannot write vyrex0.BMP: File too large\n"
              "fault: frame 27: Cannot write notes.txt: File too large\n");
    EXPECT_FALSE(fs::exists("vyrex0.BMP"));
    EXPECT_FALSE(fs::exists("notes.txt"));
    EXPECT_TRUE(NoTemporaryLeft("."));
}

#ifdef VYREX_WINDOW_PROGRAM
TEST(FileSizeLimit, TheWindowProgramsFirstCopyPastItEndsTheStartWithItsReason) {
    ScratchFolder folder;
    ProgramStart start = Window(folder.path());
    start.fileSizeLimit = 0;
    const ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("vyrex: cannot copy ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(": File too large\n"), std::string::npos) << run.err;
    EXPECT_TRUE(NoTemporaryLeft(folder.path()));
}

TEST(FileSizeLimit, TheWindowProgramsSettingsPastItAreReportedAndTheGameEndsWell) {
    ScratchFolder folder;
    // Filled already, as by an earlier start: each start copies in what the folder lacks.
    fs::copy(fs::path(VYREX_DATA), "play");
    ProgramStart start = WindowToWelcome(folder.path());
    start.fileSizeLimit = 0;
    const ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string settings = (folder.path() / "config/vyrex/vyrex.ini").string();
    EXPECT_EQ(run.err, "vyrex: settings not saved: Cannot write " + settings + ": File too large\n");
    EXPECT_TRUE(NoTemporaryLeft(folder.path()));
}
#endif

}  // namespace vyrex
