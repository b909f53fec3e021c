// Replacing a file whole: the new bytes land completely, or the old file stays byte for byte,
// and no temporary file outlives the write.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>

#include "fault/runtime_fault.h"
#include "files/replace_file.h"
#include "files/staged_file.h"
#include "support/test_paths.h"

namespace vyrex {

namespace {

// Lists only the folder's own entries, by bare name, without going into subfolders. Comparing a
// whole set catches a leftover as well as a missing file, and the order directory_iterator returns
// them in does not matter.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

using Replace = void (*)(const std::string&, std::string_view);
// Two functions with one signature, so a loop can hold both to the same results. The label is
// streamed into each expectation to tell which way failed.
const std::vector<std::pair<const char*, Replace>> kWays = {{"unnamed file", ReplaceFile},
                                                            {"temporary name", ReplaceFileThroughTemporaryName}};

}  // namespace

TEST(ReplaceFile, ReplacesALongerOldFileCompletelyAndMakesAMissingOne) {
    for (const auto& [way, replace] : kWays) {
        ScratchFolder folder;
        // The old file is far longer than the three new bytes, so overwriting in place without
        // cutting the file would leave 997 old ones behind "new".
        folder.Write("a.txt", std::string(1000, 'x'));
        replace("a.txt", "new");
        replace("b.txt", "made");
        // A relative path that is later looked up under folder.path(), so the test relies on
        // ScratchFolder being the current folder.
        std::filesystem::create_directory("sub");
        replace("sub/c.txt", "in a subfolder");
        EXPECT_EQ(folder.Read("a.txt"), "new") << way;
        EXPECT_EQ(folder.Read("b.txt"), "made") << way;
        EXPECT_EQ(folder.Read("sub/c.txt"), "in a subfolder") << way;
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"a.txt", "b.txt", "sub"})) << way;
        EXPECT_EQ(Names(folder.path() / "sub"), std::set<std::string>{"c.txt"}) << way;
    }
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    for (const auto& [way, replace] : kWays) {
        ScratchFolder folder;
        folder.Write("a.txt", "old contents");
        // A hook that returns true makes the write fail. It is tried on a name that exists and on
        // one that does not.
        SetWriteFailureForTesting([](const std::string&) { return true; });
        EXPECT_THROW(replace("a.txt", "new"), RuntimeFault) << way;
        EXPECT_THROW(replace("b.txt", "new"), RuntimeFault) << way;
        // The hook outlives the calls, so it is cleared before the next round. EXPECT_THROW
        // records a miss and carries on, so this line is reached either way.
        SetWriteFailureForTesting(nullptr);
        EXPECT_EQ(folder.Read("a.txt"), "old contents") << way;
        // The missing b.txt matters too: a failed first write must not leave an empty or partial
        // file.
        EXPECT_EQ(Names(folder.path()), std::set<std::string>{"a.txt"}) << way;
    }
}

TEST(ReplaceFile, WhileTheBytesAreWrittenNoNewNameExistsInTheFolder) {
    ScratchFolder folder;
    folder.Write("old.BMP", "old picture");
    std::vector<std::set<std::string>> seen;
    // The hook is asked at the moment the bytes are about to be written.
    SetWriteFailureForTesting([&](const std::string&) {
        // The hook holds references to the locals seen and folder, so it must be cleared before
        // they go out of scope.
        seen.push_back(Names(folder.path()));
        return false;
    });
    // Only ReplaceFile is tried here, because the other way does put a temporary name in the
    // folder while it writes.
    ReplaceFile("old.BMP", "new picture");
    ReplaceFile("new.BMP", "first picture");
    SetWriteFailureForTesting(nullptr);
    // ASSERT rather than EXPECT, since the next lines index both entries. One write per file is
    // expected.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::set<std::string>{"old.BMP"});
    // The first replacement is finished by now and added no name, and new.BMP must not show before
    // its bytes are written.
    EXPECT_EQ(seen[1], std::set<std::string>{"old.BMP"});
    EXPECT_EQ(folder.Read("old.BMP"), "new picture");
}

TEST(ReplaceFile, FaultsSayWhatFailedWithTheSystemsReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no/such/folder/a.txt", "Cannot write no/such/folder/a.txt: No such file or directory"},
        {"plain/a.txt", "Cannot write plain/a.txt: Not a directory"},
        {"folder", "Cannot write folder: Is a directory"},
    };
    for (const auto& [way, replace] : kWays) {
        for (const auto& [path, reason] : cases) {
            ScratchFolder folder;
            folder.Write("plain", "x");
            std::filesystem::create_directory("folder");
            try {
                replace(path, "x");
                // Reached only when the call returns without throwing, which would otherwise let
                // the case pass unnoticed.
                ADD_FAILURE() << way << ": wrote " << path;
            } catch (const RuntimeFault& fault) {
                EXPECT_EQ(fault.Reason(), reason) << way;
            }
            EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"folder", "plain"})) << way << ": " << path;
        }
    }
}

// A link planted at the temporary name, which anyone who can write the folder can guess, never
// gets its target written: the old file is replaced, the target and the link's own target stay.
TEST(ReplaceFile, ALinkPlantedAtTheTemporaryNameNeverHasItsTargetWritten) {
    for (const auto& [way, replace] : kWays) {
        ScratchFolder folder;
        folder.Write("victim", "precious");
        folder.Write("a.txt", "old");
        // Must match the writer's own pattern: target name, suffix, process id. If that pattern
        // changed, the planted link would survive and the last check on the folder's names would
        // fail.
        const std::string planted = "a.txt.vyrex-tmp-" + std::to_string(::getpid());
        std::filesystem::create_symlink("victim", planted);
        replace("a.txt", "new");
        EXPECT_EQ(folder.Read("victim"), "precious") << way;
        EXPECT_EQ(folder.Read("a.txt"), "new") << way;
        // Reading a.txt follows links, so the contents alone would not show whether the link
        // itself had been moved into place.
        EXPECT_FALSE(std::filesystem::is_symlink("a.txt")) << way;
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"a.txt", "victim"})) << way;
    }
}

}  // namespace vyrex
