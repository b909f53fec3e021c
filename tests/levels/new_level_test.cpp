// New levels in levels/ made of a dropped or named folder, .3dl or zip: checked, named apart, never over a player's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "app/levels/level_choice.h"
#include "app/levels/level_names.h"
#include "app/levels/level_unpack.h"
#include "app/levels/new_level.h"
#include "support/test_paths.h"
#include "zip_maker.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Drops folders, lone .3dl files and zips on MakeNewLevel and checks the name it returns, the
// files in the new level and what else is in levels afterwards. ChooseLevel is tested on top of
// that, since a lone .3dl given to it also becomes a level. Paths are relative to a ScratchFolder
// made first in each test that touches files, while kShipped supplies the files a level lacks.
const fs::path kShipped = VYREX_DATA;

// A directory_iterator promises no order, so the names are sorted before they meet a written list.
// Names with a leading dot are listed too, so a scratch folder left behind shows up.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(LevelNames, TellNamesFromTricksAndMakeNamesOfWhatWasDropped) {
    for (const char* good : {"gate", "my gate", "g\xc3\xa4te", "..gate", "gate.3dl"}) EXPECT_TRUE(IsLevelName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "../gate", "/gate"}) EXPECT_FALSE(IsLevelName(bad)) << bad;
    // Leading dots go, and a name with nothing left becomes level. The limit is 64 bytes, not
    // characters: 63 letters and a character of two bytes would make 65, so that character goes
    // whole.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"gate", "gate"}, {".hidden", "hidden"}, {"...", "level"}, {"", "level"},
        {"tab\there", "tab_here"}, {std::string(70, 'a'), std::string(64, 'a')},
        // Cut before a character of two bytes that would not fit whole.
        {std::string(63, 'a') + "\xc3\xa4", std::string(63, 'a')}};
    for (const auto& [raw, made] : names) EXPECT_EQ(LevelNameFrom(raw), made) << raw;
    // The number 1 stands for the bare name, so the first copy beside gate would be gate 2.
    EXPECT_EQ(NumberedName("gate", 1), "gate");
    EXPECT_EQ(NumberedName("gate", 3), "gate 3");
}

TEST(NewLevel, OfAFolderCopiesItsOwnFilesFillsTheRestAndLeavesLinksOut) {
    ScratchFolder folder;
    fs::create_directories("mine/trips");
    folder.Write("mine/level.3dl", kGateLevel);
    folder.Write("mine/trips/day1.txt", "start\nend\n");
    folder.Write("secret", "not the level's");
    fs::create_symlink("../secret", "mine/secret");
    fs::create_directories("mine/screenshots");
    folder.Write("mine/screenshots/shot.png", "a picture");
    std::ostringstream out;
    const NewLevel made = MakeNewLevel("mine", "levels", kShipped, out, UnpackDroppedZip);
    EXPECT_EQ(made.name, "mine");
    EXPECT_EQ(folder.Read("levels/mine/level.3dl"), kGateLevel);
    EXPECT_EQ(folder.Read("levels/mine/trips/day1.txt"), "start\nend\n");
    // The dropped folder has no nship.3dl, so the new level gets the shipped one.
    EXPECT_EQ(folder.Read("levels/mine/nship.3dl"), folder.Read(kShipped / "nship.3dl"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("levels/mine/secret")));
    EXPECT_FALSE(fs::exists("levels/mine/screenshots"));
    // The same dropped again is a level of its own beside it; the first stays as it was.
    folder.Write("mine/level.3dl", "0.2\n");
    EXPECT_EQ(MakeNewLevel("mine", "levels", kShipped, out, UnpackDroppedZip).name, "mine 2");
    // The source now holds other bytes, so writing over the first level would show here.
    EXPECT_EQ(folder.Read("levels/mine/level.3dl"), kGateLevel);
    EXPECT_EQ(Entries("levels"), (std::vector<std::string>{"mine", "mine 2"}));
}

TEST(NewLevel, OfALone3dlOrAZipTakesItsName) {
    ScratchFolder folder;
    folder.Write("gate.3dl", kGateLevel);
    std::ostringstream out;
    EXPECT_EQ(MakeNewLevel("gate.3dl", "levels", kShipped, out, UnpackDroppedZip).name, "gate");
    // This zip has one top folder, and its name arch goes before the zip's own. flat.zip below has
    // none, so its level is named after the file.
    MakeZip("shared.zip", {{"arch/level.3dl", kGateLevel}});
    EXPECT_EQ(MakeNewLevel("shared.zip", "levels", kShipped, out, UnpackDroppedZip).name, "arch");
    MakeZip("flat.zip", {{"level.3dl", kGateLevel}});
    EXPECT_EQ(MakeNewLevel("flat.zip", "levels", kShipped, out, UnpackDroppedZip).name, "flat");
    EXPECT_EQ(Entries("levels"), (std::vector<std::string>{"arch", "flat", "gate"}));
}

TEST(NewLevel, SweepsOnlyTheScratchFoldersAStoppedProgramLeftLongAgo) {
    ScratchFolder folder;
    folder.Write("gate.3dl", kGateLevel);
    // Just the first of these should be swept. The second is too young, the third lacks the
    // leading dot, and the last lies outside levels, reachable through a link.
    for (const char* name : {"levels/.new-level-old", "levels/.new-level-young", "levels/new-level-mine", "elsewhere"})
        fs::create_directories(name);
    folder.Write("levels/.new-level-old/level.3dl", kGateLevel);
    folder.Write("elsewhere/keep.txt", "mine");
    fs::create_directory_symlink(fs::absolute("elsewhere"), "levels/.new-level-link");
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // The times are set after the files and the link are in place, because adding an entry to a
    // folder renews its time.
    for (const char* name : {"levels/.new-level-old", "levels/new-level-mine", "elsewhere"}) fs::last_write_time(name, longAgo);
    // This call follows the link and so dates elsewhere, not the link. A sweep that looked through
    // the link would find an old folder and could delete keep.txt.
    fs::last_write_time("levels/.new-level-link", longAgo);
    std::ostringstream out;
    EXPECT_EQ(MakeNewLevel("gate.3dl", "levels", kShipped, out, UnpackDroppedZip).name, "gate");
    EXPECT_EQ(Entries("levels"), (std::vector<std::string>{".new-level-link", ".new-level-young", "gate", "new-level-mine"}));
    EXPECT_TRUE(fs::exists("elsewhere/keep.txt"));
}

TEST(NewLevel, ThatStartUpWouldRefuseLeavesNothingInLevels) {
    struct Case {
        const char* what;
        // Called once the row's ScratchFolder exists, so the relative paths inside land there.
        std::function<void(ScratchFolder&)> make;
        const char* from;
        const char* says;
    };
    const std::vector<Case> table = {
        {"an empty item", [](ScratchFolder& f) { f.Write("bad.3dl", "1,,2\n"); }, "bad.3dl", "Not a number"},
        {"no end record", [](ScratchFolder& f) { f.Write("bad.3dl", "1, 2, 3\n"); }, "bad.3dl", "past end of file"},
        {"a zip without a level", [](ScratchFolder&) { MakeZip("bad.zip", {{"notes.txt", "start\nend\n"}}); },
         "bad.zip", "no level.3dl"},
        {"a hostile zip", [](ScratchFolder&) { MakeZip("bad.zip", {{"level.3dl", kGateLevel}, {"../x", "y"}}); },
         "bad.zip", "holds .."},
        {"a folder without a level", [](ScratchFolder&) { fs::create_directory("bad"); }, "bad", "no level.3dl"},
        {"a picture", [](ScratchFolder& f) { f.Write("bad.png", "png"); }, "bad.png", "neither"},
    };
    for (const Case& row : table) {
        ScratchFolder folder;
        row.make(folder);
        // Made in advance, because Entries throws on a missing folder and a refusal may come
        // before MakeNewLevel creates levels.
        fs::create_directory("levels");
        std::ostringstream out;
        try {
            MakeNewLevel(row.from, "levels", kShipped, out, UnpackDroppedZip);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << row.what << " made a level";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(row.says), std::string::npos) << row.what << ": " << e.what();
        }
        EXPECT_TRUE(Entries("levels").empty()) << row.what;
    }
}

TEST(LevelChoice, FindsANameAPathOrALone3dlAndRefusesTheRest) {
    ScratchFolder folder;
    const fs::path here = fs::current_path();
    fs::create_directories("play/levels/gate");
    folder.Write("play/levels/gate/level.3dl", kGateLevel);
    fs::create_directories("mine");
    folder.Write("mine/level.3dl", kGateLevel);
    fs::create_directories("empty");
    folder.Write("arch.3dl", kGateLevel);
    std::ostringstream out;
    // Names are looked up in play/levels, and levels made of a lone .3dl go there too; other paths
    // start from here.
    const auto choose = [&](const std::string& given) { return ChooseLevel(given, here, here / "play", kShipped, out); };
    EXPECT_EQ(choose("gate").level->folder, here / "play/levels/gate");
    EXPECT_EQ(choose("mine").level->folder, here / "mine");
    EXPECT_EQ(choose("./mine").level->name, "mine");
    EXPECT_EQ(choose("arch.3dl").level->folder, here / "play/levels/arch");
    // The same file again plays the level made of it; changed, it makes another.
    EXPECT_EQ(choose("arch.3dl").level->folder, here / "play/levels/arch");
    // One more record in front changes the content, so the level arch made before no longer
    // matches and stays untouched.
    folder.Write("arch.3dl", std::string("0, 85, 0, 0, 85, -100, 10, 0\n") + kGateLevel);
    EXPECT_EQ(choose("arch.3dl").level->folder, here / "play/levels/arch 2");
    // The folders empty and play/levels exist but hold no level.3dl of their own, so they are
    // refused like nope, which is nowhere.
    for (const char* refused : {"..", ".", "", "nope", "empty", "./nope", "play/levels"}) {
        const LevelChoice choice = choose(refused);
        EXPECT_FALSE(choice.level) << refused;
        EXPECT_EQ(choice.status, kLevelNotFound) << refused;
    }
    folder.Write("bad.3dl", "1,,2\n");
    // The file is found but its empty item cannot be read, so the answer is kLevelRefused and not
    // kLevelNotFound.
    EXPECT_EQ(choose("bad.3dl").status, kLevelRefused);
}

}  // namespace vyrex
