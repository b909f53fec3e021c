// Clearing away temporary files that killed writers left: only those names, only dead writers.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <set>

#include "files/temp_files.h"
#include "support/test_paths.h"

namespace vyrex {

namespace {

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

}  // namespace

TEST(TemporaryFiles, OnlyTheTemporariesOfWritersNoLongerRunningAreRemoved) {
    ScratchFolder folder;
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getpid());
    const std::set<std::string> kept = {
        "vyrex4.BMP.vyrex-tmp-" + alive,  // a writer still at work
        "vyrex4.BMP.tmp" + dead,  // not a name of ours
        "notes.txt",
        "a.vyrex-tmp-" + dead + "x",
        "a.vyrex-tmp-",
        ".vyrex-tmp-" + dead,  // no file it could stand for
        "a.vyrex-tmp-0",
        "folder.vyrex-tmp-" + dead,  // not a regular file
        "link.vyrex-tmp-" + dead,  // a link, even to a regular file
    };
    for (const std::string& name : kept) {
        if (name.rfind("folder", 0) == 0) std::filesystem::create_directory(name);
        else if (name.rfind("link", 0) == 0) std::filesystem::create_symlink("notes.txt", name);
        else folder.Write(name, "x");
    }
    folder.Write("vyrex160.BMP.vyrex-tmp-" + dead, "half a picture");
    folder.Write("mine.txt.vyrex-tmp-" + dead, "half a script");
    std::filesystem::create_directory("sub");
    folder.Write("sub/deep.txt.vyrex-tmp-" + dead, "left in a subfolder");
    RemoveStaleTemporaryFiles(".");
    std::set<std::string> expected = kept;
    expected.insert("sub");
    EXPECT_EQ(Names(folder.path()), expected);
    EXPECT_EQ(Names(folder.path() / "sub").size(), 1u) << "only the folder itself is cleared";
}

// The web page's sweep: every process there has the same id, so the id says nothing; every
// temporary name goes, and still nothing else.
TEST(TemporaryFiles, TheSweepOfEveryWriterRemovesRunningWritersTemporariesTooAndNothingElse) {
    ScratchFolder folder;
    const std::string alive = std::to_string(::getpid());
    const std::set<std::string> kept = {"notes.txt", "a.vyrex-tmp-", "a.vyrex-tmp-0", "report.tmp" + alive,
                                        "link.vyrex-tmp-" + alive};
    for (const std::string& name : kept) {
        if (name.rfind("link", 0) == 0) std::filesystem::create_symlink("notes.txt", name);
        else folder.Write(name, "x");
    }
    folder.Write("mytrip.txt.vyrex-tmp-42", "a save cut short by a closed tab");
    folder.Write("vyrex0.BMP.vyrex-tmp-" + alive, "half a picture");
    RemoveEveryTemporaryFile(".");
    EXPECT_EQ(Names(folder.path()), kept);
}

}  // namespace vyrex
