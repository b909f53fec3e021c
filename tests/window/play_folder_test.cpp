// The window program's play folder: which folder, the copies of the shipped data, and what
// it says when there is no data or no folder.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/play_folder.h"
#include "app/shipped_data.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Parent folders are made first, so a test can name a nested path straight away. The unnamed
// stream closes at the end of its statement, so the bytes are in the file before the next line of
// a test runs.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Takes the folder's own entries, without going into subfolders. A set is used because a directory
// iterator gives names in no fixed order, and the tests compare whole listings.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// The id of a process that has ended and been reaped.
std::string EndedProcess() {
    // The child leaves by _exit, so it runs none of the exit handlers and flushes none of the
    // output buffers it shares with the test program. The wait that follows matters too: until it
    // is reaped, an ended child still holds its process id and would look alive.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

// A file that cannot be opened reads as "", just like an empty one. Where the difference matters,
// a test must also look at the folder's names.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An installed copy in the scratch folder: prefix/bin for the program, prefix/share/games/vyrex
// for the data, and the player's folders beside it.
struct Installed {
    Installed() {
        // Each file holds its own name, as in "shipped level.3dl", so a copy stored under the
        // wrong name shows up when contents are compared.
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal", "tour.txt"})
            WriteFile(shipped / name, std::string("shipped ") + name);
        // The program's folder and the starting folder are made, but home is not: tests check that
        // it is still absent to show that a start created nothing there.
        fs::create_directories(bin);
        fs::create_directories(start);
        fs::current_path(start);
    }
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    ScratchFolder folder;
    fs::path bin = folder.path() / "prefix" / "bin";
    fs::path shipped = folder.path() / "prefix" / "share" / "games" / "vyrex";
    fs::path start = folder.path() / "start";
    fs::path home = folder.path() / "home";
    std::ostringstream errors;
};

}  // namespace

TEST(PlayFolder, IsChosenByVyrexHomeThenAnAbsoluteXdgDataHomeThenHome) {
    struct Case {
        PlayFolderSettings settings;
        std::optional<fs::path> expected;
    };
    // A non-empty vyrexHome is taken exactly as given, even when relative. The other two are
    // bases: "/xdg" becomes "/xdg/vyrex", and "/home/p" becomes "/home/p/.local/share/vyrex". With
    // no usable setting there is no folder at all.
    const Case cases[] = {
        {{"/games/vyrex", "/xdg", "/home/p"}, "/games/vyrex"},
        {{"relative/vyrex", "/xdg", "/home/p"}, "relative/vyrex"},
        {{"", "/xdg", "/home/p"}, "/xdg/vyrex"},
        {{"", "xdg", "/home/p"}, "/home/p/.local/share/vyrex"},  // a relative base is ignored
        {{"", "", "/home/p"}, "/home/p/.local/share/vyrex"},
        {{"", "/xdg", ""}, "/xdg/vyrex"},
        {{"", "", ""}, std::nullopt},
        {{"", "xdg", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.vyrexHome + "|" + c.settings.xdgDataHome + "|" + c.settings.home);
        EXPECT_EQ(ChoosePlayFolder(c.settings), c.expected);
    }
}

TEST(PlayFolder, TheShippedDataIsFoundBesideTheProgramInTheInstallLayoutOrABuildFolder) {
    Installed installed;
    const auto candidates = ShippedDataCandidates(installed.bin);
    ASSERT_EQ(candidates.size(), 2u);
    // Paths compare by their text, not by the folder they lead to, so the candidate has to come
    // without a ".." in it to equal this one.
    EXPECT_EQ(candidates[0], installed.shipped);
    EXPECT_EQ(candidates[1], installed.bin / "data");
    EXPECT_EQ(FindShippedData(candidates), installed.shipped);

    fs::remove_all(installed.shipped);
    WriteFile(installed.bin / "data" / "level.3dl", "built");
    EXPECT_EQ(FindShippedData(candidates), installed.bin / "data");
    // The data folder itself remains, now empty, so this shows that a candidate must hold
    // level.3dl and not merely exist.
    fs::remove(installed.bin / "data" / "level.3dl");
    EXPECT_EQ(FindShippedData(candidates), std::nullopt);
}

TEST(PlayFolder, AFreshFolderGetsEveryShippedFileAndTheGameMovesIntoIt) {
    Installed installed;
    // Home does not exist yet, so the whole chain down to .local/share/vyrex has to be made on the
    // way.
    ASSERT_TRUE(EnterPlayFolder(installed.bin, {"", "", installed.home.string()}, installed.errors));
    const fs::path play = installed.home / ".local" / "share" / "vyrex";
    EXPECT_EQ(fs::current_path(), play);
    for (const auto& entry : fs::directory_iterator(installed.shipped))
        EXPECT_EQ(ReadFile(play / entry.path().filename()), ReadFile(entry.path())) << entry.path();
    // The loop above shows that each shipped file arrived; the count of four shows that nothing
    // else did, such as a leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(play), fs::directory_iterator()), 4);
    EXPECT_TRUE(fs::is_empty(installed.start));
    EXPECT_EQ(installed.errors.str(), "");
}

TEST(PlayFolder, OnlyMissingFilesAreCopiedAndNothingThePlayerHasIsReplaced) {
    Installed installed;
    const fs::path play = installed.folder.path() / "play";
    WriteFile(play / "tour.txt", "the player's own tour");
    WriteFile(play / "level.3dl", "");  // emptied by the player: still the player's
    // A folder and a dangling link now hold the names of shipped files. Both count as the
    // player's, though neither is a regular file.
    fs::create_directories(play / "nship.3dl");
    // A plain existence check follows links and would call this name free, since its target is
    // missing. The link itself has to be looked at for it to survive.
    fs::create_symlink("nowhere", play / "pal256.pal");
    WriteFile(play / "notes.txt", "kept");
    FillPlayFolder(installed.shipped, play);
    EXPECT_EQ(ReadFile(play / "tour.txt"), "the player's own tour");
    EXPECT_EQ(ReadFile(play / "level.3dl"), "");
    EXPECT_TRUE(fs::is_directory(play / "nship.3dl"));
    EXPECT_TRUE(fs::is_symlink(play / "pal256.pal"));
    EXPECT_EQ(ReadFile(play / "notes.txt"), "kept");

    fs::remove(play / "tour.txt");
    FillPlayFolder(installed.shipped, play);
    EXPECT_EQ(ReadFile(play / "tour.txt"), "shipped tour.txt");
    // No half-made copies are left behind under their temporary names.
    EXPECT_EQ(Names(play), (std::set<std::string>{"level.3dl", "nship.3dl", "notes.txt", "pal256.pal", "tour.txt"}));
}

TEST(PlayFolder, StartedWhereALevelLiesTheGamePlaysThereAndNeedsNoShippedData) {
    Installed installed;
    WriteFile(installed.start / "level.3dl", "here");
    fs::remove_all(installed.shipped);
    // With no program folder and no settings, the start would otherwise be refused, so success
    // here rests on the level in the current folder alone.
    ASSERT_TRUE(EnterPlayFolder(std::nullopt, {}, installed.errors));
    EXPECT_EQ(fs::current_path(), installed.start);
    EXPECT_FALSE(fs::exists(installed.home));
}

// Installing again replaces the shipped data and removing the game deletes it, so a player's
// edits there would be lost: however the play folder comes to name it, the start is refused.
TEST(PlayFolder, IsNeverTheShippedDataFolderHoweverItIsNamed) {
    Installed installed;
    fs::create_directory_symlink(installed.shipped, installed.folder.path() / "linked");
    const fs::path data = installed.folder.path() / "prefix" / "share";
    // Four ways to the same folder: its plain path, a path through "..", a symbolic link, and a
    // data base of prefix/share/games, to which "vyrex" is added.
    const PlayFolderSettings named[] = {
        {installed.shipped.string(), "", installed.home.string()},
        {(installed.bin / ".." / "share" / "games" / "vyrex").string(), "", ""},
        {(installed.folder.path() / "linked").string(), "", ""},
        {"", (data / "games").string(), installed.home.string()},
    };
    for (const PlayFolderSettings& settings : named) {
        SCOPED_TRACE(settings.vyrexHome + "|" + settings.xdgDataHome);
        // A fresh stream for each row, so that one row's message cannot satisfy the check of the
        // next.
        std::ostringstream errors;
        WriteFile(installed.shipped / "mine.txt", "saved there by hand");
        EXPECT_FALSE(EnterPlayFolder(installed.bin, settings, errors));
        // The message names the folder as the settings spelled it, with the ".." or the link still
        // in it.
        EXPECT_NE(errors.str().find("will not play in " + ChoosePlayFolder(settings)->string() +
                                    ": it is the folder the "
                                    "game's data is installed in"),
                  std::string::npos)
            << errors.str();
        EXPECT_EQ(fs::current_path(), installed.start);
        EXPECT_EQ(Names(installed.shipped),
                  (std::set<std::string>{"level.3dl", "mine.txt", "nship.3dl", "pal256.pal", "tour.txt"}));
        // Two of the rows also give a usable home, so this shows that a refused folder is not
        // quietly swapped for the next choice.
        EXPECT_FALSE(fs::exists(installed.home));
    }
}

// Started in the shipped data, where a level lies, the game goes to the play folder instead.
TEST(PlayFolder, StartedInTheShippedDataTheGamePlaysInThePlayFolder) {
    Installed installed;
    fs::current_path(installed.shipped);
    ASSERT_TRUE(EnterPlayFolder(installed.bin, {"", "", installed.home.string()}, installed.errors))
        << installed.errors.str();
    const fs::path play = installed.home / ".local" / "share" / "vyrex";
    EXPECT_EQ(fs::current_path(), play);
    // Equal listings show both that everything was copied and that nothing was added to the
    // shipped folder.
    EXPECT_EQ(Names(play), Names(installed.shipped));
    EXPECT_EQ(installed.errors.str(), "");
}

TEST(PlayFolder, MissingShippedDataIsReportedWithEveryFolderLookedIn) {
    Installed installed;
    fs::remove_all(installed.shipped);
    EXPECT_FALSE(EnterPlayFolder(installed.bin, {"", "", installed.home.string()}, installed.errors));
    const std::string said = installed.errors.str();
    EXPECT_NE(said.find("cannot find the game's data"), std::string::npos) << said;
    for (const fs::path& folder : ShippedDataCandidates(installed.bin))
        EXPECT_NE(said.find("  " + folder.string() + "\n"), std::string::npos) << said;
    // The data is looked for before the play folder is made, so a start that fails here leaves no
    // empty folder behind.
    EXPECT_FALSE(fs::exists(installed.home));
    EXPECT_EQ(fs::current_path(), installed.start);

    // Without a program folder there are no candidates to list, so the message is a different one.
    std::ostringstream unknown;
    EXPECT_FALSE(EnterPlayFolder(std::nullopt, {"", "", installed.home.string()}, unknown));
    EXPECT_NE(unknown.str().find("cannot tell which folder the program is in"), std::string::npos) << unknown.str();
}

TEST(PlayFolder, AFolderThatCannotBeMadeOrFilledEndsTheStartWithItsName) {
    Installed installed;
    // A file in the middle of the path stops the folder from being made even for root, whom
    // permission bits would not hold back.
    WriteFile(installed.folder.path() / "blocked", "a file where the folder should be");
    const fs::path blocked = installed.folder.path() / "blocked" / "vyrex";
    EXPECT_FALSE(EnterPlayFolder(installed.bin, {blocked.string(), "", ""}, installed.errors));
    EXPECT_NE(installed.errors.str().find("cannot make the folder " + blocked.string()), std::string::npos)
        << installed.errors.str();

    std::ostringstream nowhere;
    EXPECT_FALSE(EnterPlayFolder(installed.bin, {}, nowhere));
    EXPECT_NE(nowhere.str().find("neither VYREX_HOME nor HOME is set"), std::string::npos) << nowhere.str();
}

TEST(PlayFolder, ACopyCutShortByAFullDiskIsReportedAndLeavesNoTruncatedFile) {
    Installed installed;
    const fs::path play = installed.folder.path() / "play";
    fs::create_directories(play);
    // A file size limit stands in for the full disk: writes past it fail as they would there.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the copying code can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // Four bytes is less than any shipped file holds: "shipped level.3dl" has 17. Only the soft
    // limit is lowered, so it can be raised again without privileges.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool entered = EnterPlayFolder(installed.bin, {play.string(), "", ""}, installed.errors);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Put back after the limit, and before any check: a failure message written to a log file
    // would come under the limit too.
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_FALSE(entered);
    EXPECT_NE(installed.errors.str().find("cannot copy " + installed.shipped.string()), std::string::npos)
        << installed.errors.str();
    // Whatever was copied is whole, and a later start copies the rest.
    for (const auto& entry : fs::directory_iterator(play))
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(installed.shipped / entry.path().filename())) << entry.path();
    ASSERT_TRUE(EnterPlayFolder(installed.bin, {play.string(), "", ""}, installed.errors));
    EXPECT_EQ(std::distance(fs::directory_iterator(play), fs::directory_iterator()), 4);
}

// A shot, a save or a capture killed in an earlier session leaves its temporary name in the
// folder played in or among the window's pictures; entering the folder, either way, clears them.
TEST(PlayFolder, EnteringItClearsAwayWhatKilledWritersLeftThereAndAmongThePictures) {
    // The temporary names end in their writer's process id. An ended process marks a leftover,
    // while this test's own id stands for a writer still at work.
    const std::string dead = EndedProcess(), alive = std::to_string(::getpid());
    for (const bool startedAtALevel : {false, true}) {
        SCOPED_TRACE(startedAtALevel ? "started where a level lies" : "the play folder");
        Installed installed;
        // In the first round the current folder has no level, so the settings choose; in the
        // second the level written below lies in the current folder itself.
        const fs::path play = startedAtALevel ? installed.start : installed.folder.path() / "play";
        WriteFile(play / "level.3dl", "the player's level");
        WriteFile(play / ("mytrip.txt.vyrex-tmp-" + dead), "half a script");
        WriteFile(play / ("mine.txt.vyrex-tmp-" + alive), "a save still under way");
        WriteFile(play / kPictureFolder / ("vyrex-20240101-120000.gif.vyrex-tmp-" + dead), "half a capture");
        WriteFile(play / kPictureFolder / "vyrex-20240101-115900.png", "a picture");
        WriteFile(play / "trips" / ("day1.txt.vyrex-tmp-" + dead), "left in a subfolder a script saved into");
        ASSERT_TRUE(EnterPlayFolder(installed.bin, {play.string(), "", ""}, installed.errors))
            << installed.errors.str();
        EXPECT_EQ(fs::current_path(), play);
        const std::set<std::string> kept = {"level.3dl", "mine.txt.vyrex-tmp-" + alive, kPictureFolder, "trips"};
        std::set<std::string> here = Names(play);
        // Only one of the two ways in copies shipped files, so these names are dropped to let one
        // expected set serve both.
        for (const char* name : {"nship.3dl", "pal256.pal", "tour.txt"}) here.erase(name);  // copied when missing
        EXPECT_EQ(here, kept);
        EXPECT_EQ(Names(play / kPictureFolder), std::set<std::string>{"vyrex-20240101-115900.png"});
        // The clearing covers the play folder and its pictures but goes into no other subfolder,
        // so this leftover stays.
        EXPECT_EQ(Names(play / "trips").size(), 1u);
    }
}

}  // namespace vyrex
