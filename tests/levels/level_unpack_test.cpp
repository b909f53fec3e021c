// Zips of levels unpacked: a table of hostile archives refused with nothing written outside, and good ones whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/levels/level_unpack.h"
#include "support/test_paths.h"
#include "zip_maker.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Builds zips with MakeZip and gives them to UnpackLevelZip in a fresh scratch folder. A Hostile
// row pairs the entries with a piece of the message the refusal must carry, so an archive refused
// for some other reason still fails the test. The remaining tests cover bytes that are no zip, and
// the two layouts of a good level with the name returned for each.
struct Hostile {
    const char* what;
    std::vector<ZipEntry> entries;
    const char* says;
};

// Small limits, so that the archives that pass them stay small.
const UnpackLimits kSmall{.entries = 4, .fileBytes = 1000, .totalBytes = 1500};

std::vector<std::string> FilesBeneath(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.push_back(entry.path().string());
    return found;
}

}  // namespace

TEST(LevelUnpack, RefusesEveryHostileArchiveAndWritesNothingOutsideItsFolder) {
    // The third value of an entry is a Unix mode in octal: 0120777 is a link, 020644 a character
    // device, 010644 a pipe. In the row on the total, each file of 900 bytes passes the limit of
    // 1000, but together they make 1800, over 1500.
    const std::vector<Hostile> table = {
        {"an absolute name", {{"level.3dl", kGateLevel}, {"/tmp/evil", "x"}}, "starts with /"},
        {"a climb out", {{"level.3dl", kGateLevel}, {"../evil", "x"}}, "holds .."},
        {"a climb out from inside", {{"gate/level.3dl", kGateLevel}, {"gate/../../evil", "x"}}, "holds .."},
        {"a backslash", {{"level.3dl", kGateLevel}, {"..\\evil", "x"}}, "backslash"},
        {"a link", {{"level.3dl", kGateLevel}, {"evil", "/etc/passwd", 0120777}}, "is a link"},
        {"a device", {{"level.3dl", kGateLevel}, {"evil", "", 020644}}, "a device"},
        {"a pipe", {{"level.3dl", kGateLevel}, {"evil", "", 010644}}, "a device"},
        {"a name given twice", {{"level.3dl", kGateLevel}, {"level.3dl", "0.2\n"}}, "already exists"},
        {"an empty part", {{"level.3dl", kGateLevel}, {"a//evil", "x"}}, "empty"},
        {"a file too big", {{"level.3dl", kGateLevel}, {"big.dat", "", 0100644, 100000}}, "more than 1000 bytes"},
        {"too much in all", {{"a", "", 0100644, 900}, {"b", "", 0100644, 900}}, "more than 1500 bytes"},
        {"too many entries", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}, "more than 4 entries"},
    };
    for (const Hostile& row : table) {
        ScratchFolder folder;
        MakeZip("level.zip", row.entries);
        fs::create_directory("into");
        try {
            UnpackLevelZip("level.zip", "into", kSmall);
            ADD_FAILURE() << row.what << " was unpacked";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(row.says), std::string::npos) << row.what << ": " << e.what();
        }
        // From into, both ../evil and gate/../../evil lead to evil in the scratch folder; the next
        // check looks one folder higher.
        EXPECT_FALSE(fs::exists("evil")) << row.what;
        EXPECT_FALSE(fs::exists(fs::path("..") / "evil")) << row.what;
        // Entries ahead of the refused one may have been written, so the test looks for evil in
        // the paths and does not ask for an empty folder.
        for (const std::string& file : FilesBeneath("into"))
            EXPECT_EQ(file.find("evil"), std::string::npos) << row.what << " wrote " << file;
    }
}

TEST(LevelUnpack, RefusesWhatIsNoZip) {
    ScratchFolder folder;
    // PK 3 4 is how a zip's first file header begins, so a look at the first four bytes alone
    // would accept this.
    folder.Write("level.zip", "PK\3\4 but not much of a zip");
    fs::create_directory("into");
    EXPECT_THROW(UnpackLevelZip("level.zip", "into"), std::runtime_error);
}

TEST(LevelUnpack, TakesAPackedLevelOutOfItsTopFolder) {
    ScratchFolder folder;
    MakeZip("level.zip", {{"gate/", "", 040755}, {"gate/level.3dl", kGateLevel}, {"gate/trips/day1.txt", "start\nend\n"}});
    fs::create_directory("into");
    EXPECT_EQ(UnpackLevelZip("level.zip", "into"), "gate");
    EXPECT_EQ(folder.Read("into/level.3dl"), kGateLevel);
    EXPECT_EQ(folder.Read("into/trips/day1.txt"), "start\nend\n");
}

TEST(LevelUnpack, KeepsALevelAtTheTopWhereItIs) {
    ScratchFolder folder;
    MakeZip("level.zip", {{"level.3dl", kGateLevel}, {"scripts/a.txt", "start\nend\n"}});
    fs::create_directory("into");
    // The folder scripts is at the top too, but level.3dl lies beside it, so no folder is stripped
    // and no name comes back.
    EXPECT_EQ(UnpackLevelZip("level.zip", "into"), "");
    EXPECT_EQ(folder.Read("into/level.3dl"), kGateLevel);
    EXPECT_EQ(folder.Read("into/scripts/a.txt"), "start\nend\n");
}

}  // namespace vyrex
