// Files written apart and put in place whole: over the old one, or beside all others, by either staging.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>

#include "fault/runtime_fault.h"
#include "files/staged_file.h"
#include "support/test_paths.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Both stagings must give the same names, contents and faults. The label tells them apart in a
// failure message.
const std::pair<const char*, Staging> kStagings[] = {{"unnamed file", Staging::UnnamedWherePossible},
                                                     {"temporary name", Staging::TemporaryName}};

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Takes one file through its whole life: stage, append, place. It returns the path Place reports,
// which under NeverOverwrite can differ from the one asked for. A fault from any of the three
// steps passes to the caller.
std::string Placed(const std::string& path, Placing placing, const std::string& bytes, Staging staging) {
    StagedFile file(path, placing, staging);
    file.Append(bytes);
    return file.Place();
}

}  // namespace

TEST(StagedFile, ReplacesTheOldFileOnlyWhenWhollyWritten) {
    for (const auto& [way, staging] : kStagings) {
        ScratchFolder folder;
        folder.Write("a.gif", "old");
        {
            // The inner block ends without a call to Place, so the destructor has to drop the
            // staged bytes and leave a.gif alone.
            StagedFile file("a.gif", Placing::Replace, staging);
            // Large enough that part of it is flushed while the rest may still be held in memory.
            // Neither part may reach the old file.
            file.Append(std::string(200000, 'x'));
            EXPECT_EQ(folder.Read("a.gif"), "old") << way << ": held and flushed bytes stay beside the old file";
        }
        EXPECT_EQ(folder.Read("a.gif"), "old") << way;
        EXPECT_EQ(Names(folder.path()), std::set<std::string>{"a.gif"})
            << way << ": a file given up leaves no temporary";
        EXPECT_EQ(Placed("a.gif", Placing::Replace, "new", staging), "a.gif") << way;
        EXPECT_EQ(folder.Read("a.gif"), "new") << way;
        // The short tail after the long run shows that Place also writes out the last bytes and
        // keeps them in order.
        EXPECT_EQ(Placed("b.gif", Placing::Replace, std::string(200000, 'y') + "end", staging), "b.gif") << way;
        EXPECT_EQ(folder.Read("b.gif"), std::string(200000, 'y') + "end") << way;
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"a.gif", "b.gif"})) << way;
    }
}

TEST(StagedFile, NeverOverwritingTakesTheFirstFreeName) {
    for (const auto& [way, staging] : kStagings) {
        ScratchFolder folder;
        fs::create_directory("shots");
        folder.Write("shots/p.png", "first");
        folder.Write("shots/p-2.png", "second");
        // The plain name and p-2 are taken, so the third file becomes p-3. Numbering starts at 2
        // and the number goes before the extension.
        EXPECT_EQ(Placed("shots/p.png", Placing::NeverOverwrite, "third", staging), "shots/p-3.png") << way;
        // The same request again now finds p-3 taken as well, so each placing looks at what the
        // folder holds at that moment.
        EXPECT_EQ(Placed("shots/p.png", Placing::NeverOverwrite, "fourth", staging), "shots/p-4.png") << way;
        EXPECT_EQ(folder.Read("shots/p.png"), "first") << way;
        EXPECT_EQ(folder.Read("shots/p-2.png"), "second") << way;
        EXPECT_EQ(folder.Read("shots/p-3.png"), "third") << way;
        // A free name is used unchanged. Only the second request for it gets a number, added at
        // the very end as there is no extension to keep.
        EXPECT_EQ(Placed("shots/q", Placing::NeverOverwrite, "a", staging), "shots/q") << way;
        EXPECT_EQ(Placed("shots/q", Placing::NeverOverwrite, "b", staging), "shots/q-2") << way << ": no extension";
        EXPECT_EQ(Names("shots"), (std::set<std::string>{"p.png", "p-2.png", "p-3.png", "p-4.png", "q", "q-2"})) << way;
    }
}

TEST(StagedFile, AFileThatCannotBeMadeIsAFault) {
    for (const auto& [way, staging] : kStagings) {
        ScratchFolder folder;
        folder.Write("shots", "a file where the folder should be");
        // The parent "shots" is a regular file, so no name below it can be created. The fault may
        // come from the constructor, Append or Place, as the test accepts any of them.
        for (const Placing placing : {Placing::Replace, Placing::NeverOverwrite})
            EXPECT_THROW(Placed("shots/p.png", placing, "x", staging), RuntimeFault) << way;
        EXPECT_EQ(folder.Read("shots"), "a file where the folder should be") << way;
        EXPECT_EQ(Names(folder.path()), std::set<std::string>{"shots"}) << way;
    }
}

// The capture's temporary name is as guessable as a shot's: a link planted there is removed,
// never written through, and the picture lands under its free name.
TEST(StagedFile, ALinkPlantedAtTheTemporaryNameNeverHasItsTargetWritten) {
    ScratchFolder folder;
    folder.Write("victim", "precious");
    // The name is built from the requested path, the suffix and this process's id, so the staging
    // meets the link when it makes its own temporary.
    const std::string planted = "p.png.vyrex-tmp-" + std::to_string(::getpid());
    fs::create_symlink("victim", planted);
    // The result has no number: p.png itself is free, and the link at the temporary name does not
    // count as a taken one.
    EXPECT_EQ(Placed("p.png", Placing::NeverOverwrite, "picture", Staging::TemporaryName), "p.png");
    EXPECT_EQ(folder.Read("victim"), "precious");
    EXPECT_EQ(folder.Read("p.png"), "picture");
    // The link must be gone, neither left behind nor moved to the picture's name.
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"p.png", "victim"}));
}

}  // namespace vyrex
