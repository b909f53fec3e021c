// vyrex-check --info as a player meets it: a recording's header lines, its length and its frames,
// and files that are no recording, or a hostile one, told plainly without a crash or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/check/check_options.h"
#include "app/runner/recording_header.h"
#include "check/check_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Runs the checker with --info on small files and compares its exact output and status. The
// expected text is the file's leading comment lines, or a notice in their place, then the length
// in seconds and the frame count. A script line that does not read is told in the output and
// leaves the status clean, whereas a path that cannot be read at all gives an error. Names are
// relative, so the scratch folder has to exist before a file is made or checked.
constexpr const char* kHeader =
    "# program vyrex 0.9.0\n"
    "# recorded 2026-12-25T13:00:00Z\n"
    "# level section alpha\n"
    "# level file level.3dl sha256 9f2c3d6a0b1e4f5a6c7d8e9f0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b\n"
    "# options --fps 60\n";

constexpr const char* kNoHeader = "no header: the file begins with no comment line, as vyrex --record writes\n";

}  // namespace

TEST(RecordingInfo, TheHeaderLengthAndFramesOfEachScript) {
    // Two bytes of mark and blank plus 1048576 of x make the 1048578 bytes reported. The line
    // shown is cut after 160 characters, which is the mark, the blank and 158 x.
    const std::string hugeComment = "# " + std::string(1 << 20, 'x');
    const struct {
        const char* what;
        // A frame lasts 1/60 s until tick changes it, and clock adds to the length but not to the
        // frames: 10 + 6/60 + 4 * 0.5 gives 12.10 s and 10 frames.
        std::string bytes, out;
    } cases[] = {
        {"a recording", std::string(kHeader) + "frames 30\ndown 30\nframes 60\nup 30\n",
         std::string(kHeader) + "length 1.50 s\nframes 90\n"},
        {"a script of one's own", "frames 60\n", std::string(kNoHeader) + "length 1.00 s\nframes 60\n"},
        {"an empty file", "", std::string(kNoHeader) + "length 0.00 s\nframes 0\n"},
        {"the clock and its step set", "# made by hand\nclock 10\nframes 6\ntick 0.5\nframes 4\n",
         "# made by hand\nlength 12.10 s\nframes 10\n"},
        {"CR LF and no line end at the end", "# a\r\nframes 3\r\nframes 3", "# a\nlength 0.10 s\nframes 6\n"},
        {"control characters in the header", "# a\x01\tb\x7f\nframes 1\n",
         "# a\\x01\\tb\\x7F\nlength 0.02 s\nframes 1\n"},
        {"a header line of a megabyte", hugeComment + "\nframes 1\n",
         "# " + std::string(158, 'x') + "... (cut, 1048578 bytes)\nlength 0.02 s\nframes 1\n"},
        {"binary bytes",
         std::string("\x7f"
                     "ELF\x02\x01\x00\xff\n",
                     9) +
             "frames 2\n",
         std::string(kNoHeader) + "length 0.03 s\nframes 2\n" +
             "line 1 does not read, and a run stops there: unknown command \"\\x7FELF\\x02\\x01\\x00\xff\"\n"},
        {"comments after the first line are no header", "frames 1\n# later\n",
         std::string(kNoHeader) + "length 0.02 s\nframes 1\n"},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("r.vxs", c.bytes);
        const ProgramEnd run = RunCheck({"--info", "r.vxs"});
        // Holds for the binary case too, whose two frames after the unreadable line are still
        // counted.
        EXPECT_EQ(run.status, kCheckClean);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// The header as vyrex --record writes it.
TEST(RecordingInfo, TheHeaderIsPrintedAsTheWindowProgramWroteIt) {
    ScratchFolder folder;
    const std::vector<LevelFileHash> level = {
        {"level.3dl", std::string(64, 'a')}, {"nship.3dl", std::string(64, 'b')}, {"pal256.pal", std::string(64, 'c')}};
    const std::string header = RecordingHeader("vyrex", level, 50, 1798200000);
    // At 0.02 s a frame, 100 frames and one more give 2.02 s. The key line adds no frame.
    folder.Write("r.vxs", header + "tick 0.02\nframes 100\nkey esc\nframes 1\n");
    const ProgramEnd run = RunCheck({"--info", "r.vxs"});
    EXPECT_EQ(run.out, header + "length 2.02 s\nframes 101\n");
    // The output above is compared with this same header, so a palette line missing from both
    // would pass there. Only this check would notice.
    EXPECT_NE(header.find("# level file pal256.pal sha256 "), std::string::npos) << header;
}

TEST(RecordingInfo, WhatCannotBeReadIsAnErrorWithStatusOne) {
    ScratchFolder folder;
    std::filesystem::create_directory("flights.vxs");
    // Opening a pipe that has no writer blocks a reader, so a checker that opened it before
    // looking at its type would hang here.
    ASSERT_EQ(mkfifo("pipe.vxs", 0600), 0);
    const struct {
        const char* name;
        std::string out;
    } cases[] = {
        {"flights.vxs", "flights.vxs: error: a folder, which no runner can play\n"},
        {"gone.vxs", "gone.vxs: error: cannot be read: No such file or directory\n"},
        {"pipe.vxs",
         "pipe.vxs: error: not an ordinary file (a device or a pipe), which the game would read without end\n"},
    };
    for (const auto& c : cases) {
        const ProgramEnd run = RunCheck({"--info", c.name});
        EXPECT_EQ(run.status, kCheckFoundErrors);
        EXPECT_EQ(run.out, c.out);
    }
}

}  // namespace vyrex
