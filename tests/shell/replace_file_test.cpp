// Replacing a file whole: the new bytes land completely, or the old file stays byte for byte.
#include <gtest/gtest.h>

#include "shell/replace_file.h"
#include "shell/runtime_fault.h"
#include "support/test_support.h"

// Checks ReplaceFile from both sides: a success leaves exactly the new bytes, with no tail of a
// longer old file, and a failure throws a RuntimeFault.
TEST(ReplaceFile, ReplacesALongerOldFileCompletely) {
    ScratchFolder folder;
    folder.Write("a.txt", std::string(1000, 'x'));
    ReplaceFile("a.txt", "new");
    EXPECT_EQ(folder.Read("a.txt"), "new");
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    ScratchFolder folder;
    folder.Write("a.txt", "old contents");
    // The hook fails every write and outlives this test, so it is cleared again below.
    SetWriteFailureForTesting([](const std::string&) { return true; });
    EXPECT_THROW(ReplaceFile("a.txt", "new"), RuntimeFault);
    SetWriteFailureForTesting(nullptr);
    EXPECT_EQ(folder.Read("a.txt"), "old contents");
    // One directory entry means that a.txt is alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ReplaceFile, AMissingFolderIsAFault) {
    ScratchFolder folder;
    EXPECT_THROW(ReplaceFile("no/such/folder/a.txt", "x"), RuntimeFault);
}
