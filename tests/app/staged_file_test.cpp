// Files written under a temporary name and put in place whole: over the old one, or beside all others.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/common/staged_file.h"
#include "shell/runtime_fault.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Writes files through StagedFile in a scratch folder and looks at the folder before and after
// they are put in place. Placed takes the whole path of construct, Append and Place, and returns
// the name the file really got, which may differ from the one asked for. Contents alone would not
// show a temporary left behind, so the tests count the folder's entries as well.
size_t FilesHere() { return static_cast<size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator())); }

std::string Placed(const std::string& path, Placing placing, const std::string& bytes) {
    StagedFile file(path, placing);
    file.Append(bytes);
    return file.Place();
}

}  // namespace

TEST(StagedFile, ReplacesTheOldFileOnlyWhenWhollyWritten) {
    ScratchFolder folder;
    folder.Write("a.gif", "old");
    {
        // The block ends without a call to Place, so the destructor gives the file up.
        StagedFile file("a.gif");
        file.Append(std::string(200000, 'x'));
        EXPECT_EQ(folder.Read("a.gif"), "old") << "held and flushed bytes stay beside the old file";
    }
    EXPECT_EQ(folder.Read("a.gif"), "old");
    EXPECT_EQ(FilesHere(), 1u) << "a file given up leaves no temporary";
    EXPECT_EQ(Placed("a.gif", Placing::Replace, "new"), "a.gif");
    EXPECT_EQ(folder.Read("a.gif"), "new");
    EXPECT_EQ(FilesHere(), 1u);
}

TEST(StagedFile, NeverOverwritingTakesTheFirstFreeName) {
    ScratchFolder folder;
    fs::create_directory("shots");
    folder.Write("shots/p.png", "first");
    folder.Write("shots/p-2.png", "second");
    // p.png and p-2.png are taken, so 3 is the first free number. It goes before the extension.
    EXPECT_EQ(Placed("shots/p.png", Placing::NeverOverwrite, "third"), "shots/p-3.png");
    EXPECT_EQ(Placed("shots/p.png", Placing::NeverOverwrite, "fourth"), "shots/p-4.png");
    EXPECT_EQ(folder.Read("shots/p.png"), "first");
    EXPECT_EQ(folder.Read("shots/p-2.png"), "second");
    EXPECT_EQ(folder.Read("shots/p-3.png"), "third");
    EXPECT_EQ(Placed("shots/q", Placing::NeverOverwrite, "a"), "shots/q");
    EXPECT_EQ(Placed("shots/q", Placing::NeverOverwrite, "b"), "shots/q-2") << "a name without an extension";
    // Four files named after p and two after q: a leftover temporary would make it seven.
    EXPECT_EQ(std::distance(fs::directory_iterator("shots"), fs::directory_iterator()), 6);
}

TEST(StagedFile, AFileThatCannotBeMadeIsAFault) {
    ScratchFolder folder;
    // With a plain file of this name in the way, no folder "shots" can exist to hold the picture.
    folder.Write("shots", "a file where the folder should be");
    for (const Placing placing : {Placing::Replace, Placing::NeverOverwrite})
        EXPECT_THROW(Placed("shots/p.png", placing, "x"), RuntimeFault);
    EXPECT_EQ(folder.Read("shots"), "a file where the folder should be");
    EXPECT_EQ(FilesHere(), 1u);
}
