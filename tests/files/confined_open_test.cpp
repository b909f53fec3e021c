// A player's names opened beneath the working folder, by the kernel and part by part: what leads out is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fault/runtime_fault.h"
#include "files/confined_open.h"
#include "files/staged_file.h"
#include "files/temp_files.h"
#include "support/shared_folder.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Opens, writes and sweeps names beneath the working folder and checks that nothing outside it is
// read, made or changed. An Archive builds a play folder full of links, a FIFO and ordinary files,
// and a Resolving picks the kernel's resolution or the walk, so both must give the same answers.
// Opening and FolderOpening turn a result into text that the tables can compare. The later tests
// put StagedFile and the removal of stale temporaries through the same folder, with and without
// the limit to it.
const std::string kLeadsOut = "a link in the name leads outside the game's folder";
// Given for absolute names and for names that climb out by their own text, where the reason above
// is for links met on the way.
const std::string kNameOut = "the name reaches outside the game's folder";
const std::string kFifo = "it is a FIFO, not a regular file";
// The system's own message for EISDIR; the cases below compare other system messages word for word
// too.
const std::string kIsFolder = "Is a directory";

// The kernel's resolution where it has one, and the walk of the builds where it has not.
const std::pair<const char*, bool> kWays[] = {{"kernel", false}, {"walk", true}};

// Holds the choice of resolution for one scope. The destructor puts the default back even when an
// ASSERT returns early, so a forced walk cannot leak into later tests.
struct Resolving {
    explicit Resolving(bool walk) { ResolveByWalkingForTesting(walk); }
    ~Resolving() { ResolveByWalkingForTesting(false); }
};

// A play folder as a shared archive leaves it, every kind of name in it at once.
struct Archive : SharedPlayFolder {
    Archive() {
        scratch().Write("play/sub/file.txt", "inside\n");
        Plant(Planted::LinkOut, "out");
        Plant(Planted::LinkIn, "in");
        Plant(Planted::LinkOut, "secret", "secret.txt");
        Plant(Planted::LinkIn, "file", "file.txt");
        Plant(Planted::Fifo, "fifo");
        Plant(Planted::ZeroBehindLink, "zero");
        Plant(Planted::Folder, "folder");
        Plant(Planted::DanglingLink, "dangling");
        Plant(Planted::DanglingLinkOut, "dangling-out");
        // Starts inside, but its second .. climbs above the play folder.
        fs::create_symlink("sub/../../outside/secret.txt", "climbing");
        // Points at a file inside the folder, but by a path from the root, which is enough to have
        // it refused.
        fs::create_symlink((fs::current_path() / "sub/file.txt").string(), "absolute");
        // Points at itself, so resolving it can end only at the limit on links followed.
        fs::create_symlink("loop", "loop");
    }
};

// What opening the name gave: the file's bytes, or the reason it was refused.
std::string Opening(const std::string& name, int flags = O_RDONLY) {
    Opened opened = OpenFileBeneath(name, flags);
    if (!opened.ok()) return "refused: " + opened.reason;
    std::string bytes(64, '\0');
    const ssize_t n = ::read(opened.fd.get(), bytes.data(), bytes.size());
    // A failed read gives -1 and so an empty string. An empty result therefore means that the open
    // succeeded on an empty file or on one opened to write only.
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return bytes;
}

std::string FolderOpening(const std::string& name) {
    const Opened opened = OpenFolderBeneath(name);
    return opened.ok() ? "folder" : "refused: " + opened.reason;
}

}  // namespace

TEST(ConfinedOpen, ReadsOnlyRegularFilesThatLinksKeepInsideTheFolder) {
    // A .. is allowed while it stays inside, as in ./sub/../file. A trailing slash asks for a
    // folder, so it makes a regular file fail with "Not a directory".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sub/file.txt", "inside\n"},
        {"in/file.txt", "inside\n"},
        {"file", "inside\n"},
        {"./sub/../file", "inside\n"},
        {"out/secret.txt", "refused: " + kLeadsOut},
        {"secret", "refused: " + kLeadsOut},
        {"climbing", "refused: " + kLeadsOut},
        {"absolute", "refused: " + kLeadsOut},  // even one that comes back inside: the kernel's rule
        {"zero", "refused: " + kLeadsOut},
        {"dangling-out", "refused: " + kLeadsOut},
        {"fifo", "refused: " + kFifo},
        {"folder", "refused: " + kIsFolder},
        {"in", "refused: " + kIsFolder},
        {"sub/", "refused: " + kIsFolder},
        {"sub/..", "refused: " + kIsFolder},
        {"sub/file.txt/", "refused: Not a directory"},
        {"file/x", "refused: Not a directory"},
        {"dangling", "refused: No such file or directory"},
        {"missing", "refused: No such file or directory"},
        {"", "refused: No such file or directory"},
        {"loop", "refused: Too many levels of symbolic links"},
        {"/etc/passwd", "refused: " + kNameOut},
        {"../outside/secret.txt", "refused: " + kNameOut},
    };
    for (const auto& [way, walk] : kWays) {
        // A new folder for each way, so that nothing one way made or changed can help the other.
        Archive archive;
        const Resolving resolving(walk);
        for (const auto& [name, expected] : cases) EXPECT_EQ(Opening(name), expected) << way << ": " << name;
    }
}

TEST(ConfinedOpen, MakesAMissingFileOnlyInsideAndNeverWaitsOnAFifo) {
    for (const auto& [way, walk] : kWays) {
        Archive archive;
        const Resolving resolving(walk);
        // A snapshot of the outside folder, compared at the end of the round to show that no
        // refused open left a file there.
        const auto outside = archive.Outside();
        constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
        EXPECT_EQ(Opening("dangling", kAppend), "") << way << ": opened, to write only";
        EXPECT_TRUE(fs::is_regular_file("sub/missing")) << way << ": made where the link leads, as the system does";
        // With O_CREAT a plain open would follow this link and make its target outside the folder.
        EXPECT_EQ(Opening("dangling-out", kAppend), "refused: " + kLeadsOut) << way;
        EXPECT_EQ(Opening("out/new.txt", kAppend), "refused: " + kLeadsOut) << way;
        EXPECT_EQ(Opening("fifo", kAppend), "refused: " + kFifo) << way << ": no reader, and no wait for one";
        EXPECT_EQ(Opening("folder", kAppend), "refused: " + kIsFolder) << way;
        // Linux opens a FIFO for reading and writing without waiting, so this refusal has to come
        // from the file's type and not from an open that failed.
        EXPECT_EQ(Opening("fifo", O_RDWR | O_CREAT), "refused: " + kFifo) << way;
        EXPECT_EQ(Opening("sub/made.txt", O_RDWR | O_CREAT), "") << way;
        EXPECT_EQ(archive.Outside(), outside) << way;
    }
}

TEST(ConfinedOpen, AFileOpenedReadsAndWritesAsOneOpenedPlainly) {
    for (const auto& [way, walk] : kWays) {
        Archive archive;
        const Resolving resolving(walk);
        const Opened opened = OpenFileBeneath("in/file.txt", O_RDWR | O_APPEND);
        ASSERT_TRUE(opened.ok()) << way << ": " << opened.reason;
        // O_NONBLOCK is in the mask but not in the expected value: the descriptor handed over must
        // block like one from a plain open.
        EXPECT_EQ(::fcntl(opened.fd.get(), F_GETFL) & (O_NONBLOCK | O_ACCMODE | O_APPEND), O_RDWR | O_APPEND) << way;
        // Close-on-exec must be set, or a program started later would inherit the file.
        EXPECT_NE(::fcntl(opened.fd.get(), F_GETFD) & FD_CLOEXEC, 0) << way;
        ASSERT_EQ(::write(opened.fd.get(), "more\n", 5), 5) << way;
        // The descriptor has read nothing and stands at offset 0; it is O_APPEND that puts the new
        // line after the old one.
        EXPECT_EQ(archive.scratch().Read("play/sub/file.txt"), "inside\nmore\n") << way;
    }
}

// A link to a folder inside counts as a folder, with or without a trailing slash. A regular file
// and a FIFO are turned away as not being directories.
TEST(ConfinedOpen, FoldersLeadNowhereOutside) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {".", "folder"},
        {"sub", "folder"},
        {"in", "folder"},
        {"in/", "folder"},
        {"out", "refused: " + kLeadsOut},
        {"zero", "refused: " + kLeadsOut},
        {"file", "refused: Not a directory"},
        {"fifo", "refused: Not a directory"},
        {"dangling", "refused: No such file or directory"},
        {"..", "refused: " + kNameOut},
    };
    for (const auto& [way, walk] : kWays) {
        Archive archive;
        const Resolving resolving(walk);
        for (const auto& [name, expected] : cases) EXPECT_EQ(FolderOpening(name), expected) << way << ": " << name;
    }
}

TEST(ConfinedOpen, ThePlayFolderItselfMayBeALink) {
    for (const auto& [way, walk] : kWays) {
        Archive archive;
        const Resolving resolving(walk);
        // The link is made beside the play folder, and its target is read relative to the place
        // where the link lies, hence plain "play".
        fs::create_symlink("play", "../linked-play");
        // Entering through the link must not count as leading out: names are confined to the
        // folder it arrives at.
        fs::current_path("../linked-play");
        EXPECT_EQ(Opening("in/file.txt"), "inside\n") << way;
        EXPECT_EQ(Opening("out/secret.txt"), "refused: " + kLeadsOut) << way;
    }
}

TEST(ConfinedOpen, APlayersFileIsWrittenOnlyBeneathTheFolderAndNeverOverAFifo) {
    const std::pair<const char*, Staging> stagings[] = {{"unnamed file", Staging::UnnamedWherePossible},
                                                        {"temporary name", Staging::TemporaryName}};
    for (const auto& [way, walk] : kWays) {
        for (const auto& [staging, how] : stagings) {
            Archive archive;
            const Resolving resolving(walk);
            const auto outside = archive.Outside();
            // Returns the placed name or the fault's text, so success and refusal compare alike.
            // The init-capture copies how because lambdas could not capture a structured binding
            // before C++20.
            const auto write = [how = how](const std::string& name) -> std::string {
                try {
                    // Reach::WorkingFolder is what confines the name; the constructor, Append and
                    // Place are all inside the try, so a refusal at any of them is caught.
                    StagedFile file(name, Placing::Replace, how, Reach::WorkingFolder);
                    file.Append("written\n");
                    return file.Place();
                } catch (const RuntimeFault& fault) {
                    return fault.Reason();
                }
            };
            SCOPED_TRACE(std::string(way) + ", " + staging);
            EXPECT_EQ(write("out/notes.txt"), "Cannot write out/notes.txt: " + kLeadsOut);
            EXPECT_EQ(write("zero/notes.txt"), "Cannot write zero/notes.txt: " + kLeadsOut);
            EXPECT_EQ(write("fifo"), "Cannot write fifo: " + kFifo);
            EXPECT_EQ(write("folder"), "Cannot write folder: " + kIsFolder);
            // The link leads to sub, so the file is placed there while the name returned is still
            // the one asked for.
            EXPECT_EQ(write("in/notes.txt"), "in/notes.txt");
            EXPECT_EQ(archive.scratch().Read("play/sub/notes.txt"), "written\n");
            // A link at the name itself is replaced, as it always was, and its target left alone.
            EXPECT_EQ(write("secret"), "secret");
            EXPECT_FALSE(fs::is_symlink("secret"));
            EXPECT_EQ(archive.scratch().Read("play/secret"), "written\n");
            EXPECT_EQ(archive.Outside(), outside);
            EXPECT_TRUE(fs::is_fifo("fifo"));
            // The lambda is called on the spot and collects leftover temporaries. A recursive
            // iterator does not follow links to folders by default, so out and zero are not
            // searched.
            EXPECT_EQ(std::set<std::string>{}, [] {
                std::set<std::string> left;
                for (const auto& e : fs::recursive_directory_iterator("."))
                    if (e.path().string().find(".vyrex-tmp-") != std::string::npos) left.insert(e.path());
                return left;
            }()) << "a refused write leaves no temporary";
        }
    }
}

TEST(ConfinedOpen, TheProgramsOwnNamesStayTrustedAsAShellScriptsAre) {
    Archive archive;
    // No Reach is given here, and the write goes through the link to the outside folder, which a
    // working-folder reach refuses.
    StagedFile file("out/report.json", Placing::Replace);
    file.Append("{}");
    EXPECT_EQ(file.Place(), "out/report.json");
    EXPECT_EQ(archive.scratch().Read("outside/report.json"), "{}");
}

TEST(ConfinedOpen, TheSweepOfAPlayersFolderNeverReachesThroughALinkOut) {
    for (const auto& [way, walk] : kWays) {
        Archive archive;
        const Resolving resolving(walk);
        const std::string temporary = "left.png.vyrex-tmp-999999999";
        // The same temporary name is planted on both sides of the folder's edge, so only the reach
        // and the link can make the difference between them.
        archive.scratch().Write("outside/" + temporary, "another program's");
        archive.scratch().Write("play/sub/" + temporary, "a killed writer's");
        RemoveStaleTemporaryFiles("out", Reach::WorkingFolder);
        RemoveStaleTemporaryFiles("zero", Reach::WorkingFolder);
        EXPECT_TRUE(fs::exists("../outside/" + temporary)) << way;
        RemoveStaleTemporaryFiles("in", Reach::WorkingFolder);
        EXPECT_FALSE(fs::exists("sub/" + temporary)) << way << ": a folder linked inside is swept";
        // The same file that outlived the confined sweeps goes now, which shows that its name was
        // one to sweep and that the reach alone had kept it.
        RemoveStaleTemporaryFiles("out", Reach::Anywhere);
        EXPECT_FALSE(fs::exists("../outside/" + temporary)) << way << ": the program's own folders are trusted";
    }
}

}  // namespace vyrex
