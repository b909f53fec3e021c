// A recording's header names the level's files by their hashes, and only the comments it begins with are read back.
#include "app/runner/recording_header.h"
#include "app/window/level_hashes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>

#include "app/runner/session_recorder.h"
#include "app/window/recording_file.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// The SHA-256 of no bytes and of "abc", as every implementation gives them.
constexpr const char* kEmptyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
constexpr const char* kAbcHash = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

}  // namespace

TEST(RecordingHeader, SaysTheProgramTheDayTheLevelsHashesAndTheOptions) {
    ScratchFolder folder;
    // An empty file and one holding "abc" have well-known hashes. The third level file is not
    // written, so its line must say "missing" where a hash would stand.
    folder.Write("level.3dl", "");
    folder.Write("nship.3dl", "abc");
    const std::vector<LevelFileHash> level = HashLevelFiles();
    EXPECT_EQ(level, (std::vector<LevelFileHash>{{"level.3dl", kEmptyHash},
                                                 {"nship.3dl", kAbcHash},
                                                 {"pal256.pal", "missing"}}));
    // 86400 * 365 seconds is the whole of 1970, which was no leap year, so the day printed is the
    // first of 1971. The 35 comes back as --fps 35.
    EXPECT_EQ(RecordingHeader("vyrex", level, 35, 86400 * 365),
              std::string("# program vyrex ") + VYREX_VERSION +
                  "\n# recorded 1971-01-01T00:00:00Z\n"
                  "# level section alpha\n# level file level.3dl sha256 " +
                  kEmptyHash +
                  "\n"
                  "# level file nship.3dl sha256 " +
                  kAbcHash +
                  "\n# level file pal256.pal sha256 missing\n"
                  "# options --fps 35\n");
}

TEST(RecordingHeader, ReadsBackOnlyTheCommentsTheScriptBeginsWith) {
    const std::vector<LevelFileHash> level = {{"level.3dl", kEmptyHash}, {"nship.3dl", kAbcHash}};
    // The pal256.pal line comes after the first command, so it is no part of the header: two files
    // are expected back, not three.
    std::istringstream recorded("# a session of vyrex, for vyrex-headless\n" + RecordingHeader("vyrex", level, 70, 0) +
                                "tick 0\n# level file pal256.pal sha256 " + kAbcHash + "\nframes 1\n");
    EXPECT_EQ(RecordedLevel(recorded), level);
    std::string next;
    // Reading the level must stop in front of the first line that is no comment, without taking it
    // from the stream.
    std::getline(recorded, next);
    EXPECT_EQ(next, "tick 0") << "the script's first command is left to read";
    std::istringstream plain("tick 0\n# level file level.3dl sha256 0\n");
    EXPECT_TRUE(RecordedLevel(plain).empty());
}

TEST(RecordingHeader, TheSameLevelIsEveryFileTheRecordingNamesHashingAsItDid) {
    const std::vector<LevelFileHash> here = {{"level.3dl", kEmptyHash}, {"nship.3dl", kAbcHash}};
    // The comparison goes one way. A recording that names no file, or only some of those here,
    // counts as the same level; a different hash or a name not found here does not.
    const std::vector<std::pair<std::vector<LevelFileHash>, bool>> cases = {
        {{}, true},
        {here, true},
        {{{"nship.3dl", kAbcHash}}, true},
        {{{"level.3dl", kAbcHash}, {"nship.3dl", kAbcHash}}, false},
        {{{"level.3dl", kEmptyHash}, {"other.3dl", kAbcHash}}, false},
    };
    for (const auto& [recorded, same] : cases) EXPECT_EQ(SameLevel(recorded, here), same) << recorded.size();
}

// The header is in the file from the start: a flight cut off before its first page keeps it.
TEST(SessionRecorder, WritesItsHeaderOutAtOnce) {
    ScratchFolder folder;
    // The stream given to the recorder only points at this file, so the file is declared first and
    // outlives it.
    RecordingFile file;
    ASSERT_EQ(file.Open("r.vxs"), "");
    SessionRecorder recorder(
        std::make_unique<std::ostream>(&file), [] { return uint64_t{0}; }, "# level here\n");
    // Read while the recorder is still alive and no frame has begun, so the text must have been
    // flushed by the constructor and not by closing the file.
    EXPECT_EQ(folder.Read("r.vxs"), "# a session of vyrex, for vyrex-headless\n# level here\ntick 0\n");
}

}  // namespace vyrex
