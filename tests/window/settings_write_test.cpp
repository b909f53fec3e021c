// vyrex.ini written: what is saved always reads back, a file the player wrote keeps its comments,
// spellings and unknown lines, one refused in part or unreadable is kept beside the new one, and a
// file is put in place whole or not at all.
#include "app/window/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fault/runtime_fault.h"
#include "files/replace_file.h"
#include "files/staged_file.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Saves the text in a scratch folder, reads it through ReadSettings and applies the change to a
// copy of the settings. UpdatedText then gets both the untouched read and the changed copy, so the
// result shows what one change does to a given file without writing it.
std::string Updated(const std::string& text, const std::function<void(WindowSettings&)>& change) {
    ScratchFolder folder;
    folder.Write("vyrex.ini", text);
    const SettingsRead read = ReadSettings("vyrex.ini");
    WindowSettings changed = read.settings;
    change(changed);
    return UpdatedText(read, changed);
}

}  // namespace

// Mended: a window made smaller than the file takes was saved so, and the next start refused it.
TEST(SettingsWrite, WhatIsSavedIsHeldToWhatIsReadSoItAlwaysReadsBack) {
    WindowSettings wild;
    wild.width = 300;
    wild.height = 200000;
    wild.position = WindowPosition{-200000, 100001};
    wild.display = 99;
    wild.fps = 0;
    wild.deadZone = 400;
    // Neither key name is expected to survive: the settings compared against below leave their
    // keys alone, so both actions must come back with their defaults.
    wild.keys[8] = "No Such Key";
    wild.keys[9] = "F12";
    ScratchFolder folder;
    // A default SettingsRead stands for a file that was missing, so there is no earlier text to
    // keep.
    WriteSettings("vyrex.ini", SettingsRead{}, wild);
    const SettingsRead read = ReadSettings("vyrex.ini");
    ASSERT_EQ(read.status, SettingsRead::Status::Read) << read.problems[0] << "\n" << folder.Read("vyrex.ini");
    // Each number is pulled to the nearer end of its range, not reset to its default: width 300
    // becomes 320, height 200000 becomes 16384, display 99 becomes 63 and fps 0 becomes 1. The
    // position is held one coordinate at a time, so -200000 gives -100000 and 100001 gives 100000.
    WindowSettings held;
    held.width = 320;
    held.height = 16384;
    held.position = WindowPosition{-100000, 100000};
    held.display = 63;
    held.fps = 1;
    held.deadZone = 95;
    EXPECT_TRUE(read.settings == held) << folder.Read("vyrex.ini");
}

TEST(SettingsWrite, AChangedSettingIsRewrittenInItsPlaceAndEveryOtherLineStaysAsThePlayerWroteIt) {
    // Each line tries a different thing that must survive: a trailing comment, an odd spelling
    // with its own CRLF ending, an unknown key, a line with no equals sign, and a section that is
    // the player's own.
    const std::string mine =
        "; my settings\n"
        "[window]\n"
        "scaling = Integer   ; crisp\n"
        "fullscreen = YES\r\n"
        "future_option = 7\n"
        "fps 60\n"
        "\n"
        "[keys]\n"
        "thrust = q\n"
        "\n"
        "[mine]\n"
        "colour = blue\n";
    // Only the word after "scaling =" changes, and the spacing before its comment stays. "fps 60"
    // sets nothing, so it is left alone and a real "fps = 60" is added with the other missing
    // settings, at the end of [window] but before the blank line that closes it. The missing
    // [gamepad] goes to the end of the file.
    EXPECT_EQ(Updated(mine, [](WindowSettings& s) { s.scaling = Scaling::Nearest; }),
              "; my settings\n"
              "[window]\n"
              "scaling = nearest   ; crisp\n"
              "fullscreen = YES\r\n"
              "future_option = 7\n"
              "fps 60\n"
              "display = 0\n"
              "fps = 60\n"
              "vsync = true\n"
              "pause_when_hidden = false\n"
              "\n"
              "[keys]\n"
              "thrust = q\n"
              "\n"
              "[mine]\n"
              "colour = blue\n"
              "\n"
              "[gamepad]\n"
              "dead_zone = 25\n");
}

TEST(SettingsWrite, ASizeOrPlaceJoinsItsSectionAndOneRefusedIsPutRight) {
    struct Case {
        std::string before;
        std::function<void(WindowSettings&)> change;
        std::string after;
    };
    // Holds every setting that is otherwise filled in when missing, so in the cases that use it
    // the only lines that come or go are those the case is about.
    const std::string rest =
        "display = 0\nfullscreen = false\nscaling = sharp\nfps = 60\nvsync = true\n"
        "pause_when_hidden = false\n[gamepad]\ndead_zone = 25\n[keys]\n";
    // In the second case x without y is refused and its line is dropped, while "fps = fast" and
    // the later "fps = 60" both become 30. In the fourth, new lines go above the comment that
    // introduces [keys], so it stays with its section. In the last, thrust asks for Z, which is
    // brake's default; the line is refused and turns into the commented default "; thrust = A".
    const Case cases[] = {
        {"[window]\nwidth = 900\nheight = 700\n" + rest,
         [](WindowSettings& s) {
             // The file has no place yet, so x and y are added as a pair at the end of [window].
             s.position = WindowPosition{5, -6};
         },
         "[window]\nwidth = 900\nheight = 700\n" + std::string("display = 0\nfullscreen = false\nscaling = sharp\n") +
             "fps = 60\nvsync = true\npause_when_hidden = false\nx = 5\ny = -6\n[gamepad]\ndead_zone = 25\n[keys]\n"},
        {"[window]\nx = 10\nfps = fast\n" + rest, [](WindowSettings& s) { s.fps = 30; },
         "[window]\nfps = 30\n" + std::string("display = 0\nfullscreen = false\nscaling = sharp\n") +
             "fps = 30\nvsync = true\npause_when_hidden = false\n[gamepad]\ndead_zone = 25\n[keys]\n"},
        {"; only my note\n", [](WindowSettings& s) { s.fps = 30; },
         "; only my note\n\n[window]\ndisplay = 0\nfullscreen = false\nscaling = sharp\nfps = 30\nvsync = true\n"
         "pause_when_hidden = false\n\n[gamepad]\ndead_zone = 25\n\n[keys]\n; console = `\n; screenshot = F10\n; left "
         "= Left\n"
         "; right = Right\n"
         "; quit = Escape\n; grid = G\n; dive = Up\n; climb = Down\n; thrust = A\n; brake = Z\n"},
        {"[window]\nfps = 60\n; the keys, by hand:\n[keys]\n", [](WindowSettings& s) { s.vsync = false; },
         "[window]\nfps = 60\ndisplay = 0\nfullscreen = false\nscaling = sharp\nvsync = false\npause_when_hidden = "
         "false\n"
         "; the keys, by hand:\n"
         "[keys]\n\n[gamepad]\ndead_zone = 25\n"},
        // Lines put before an indented line would make it a value continued from them.
        {"[window]\n  [keys]\nthrust = q\n", [](WindowSettings& s) { s.fps = 30; },
         "[window]\n  [keys]\nthrust = q\n\n[window]\ndisplay = 0\nfullscreen = false\nscaling = sharp\nfps = 30\n"
         "vsync = true\npause_when_hidden = false\n\n[gamepad]\ndead_zone = 25\n"},
        {"[keys]\nthrust = Z\n", [](WindowSettings& s) { s.vsync = false; },
         "[keys]\n; thrust = A\n\n[window]\ndisplay = 0\nfullscreen = false\nscaling = sharp\nfps = 60\n"
         "vsync = false\npause_when_hidden = false\n\n[gamepad]\ndead_zone = 25\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Updated(c.before, c.change), c.after) << c.before;
}

TEST(SettingsWrite, AFileRefusedInPartIsKeptBesideTheNewOneAndAnUnreadableOneMovedAside) {
    ScratchFolder folder;
    WindowSettings changed;
    changed.fps = 30;

    const std::string mine = "[window]\nfps = fast\nscaling = integer\n";
    folder.Write("vyrex.ini", mine);
    // The returned name tells the caller where the refused file was kept; an empty string means no
    // copy was needed.
    EXPECT_EQ(WriteSettings("vyrex.ini", ReadSettings("vyrex.ini"), changed), "vyrex.ini.refused");
    EXPECT_EQ(folder.Read("vyrex.ini.refused"), mine);
    EXPECT_EQ(ReadSettings("vyrex.ini").status, SettingsRead::Status::Read);

    EXPECT_EQ(WriteSettings("vyrex.ini", ReadSettings("vyrex.ini"), WindowSettings{}), "");
    EXPECT_EQ(folder.Read("vyrex.ini.refused"), mine) << "a file read whole needs no copy";

    std::filesystem::remove_all("vyrex.ini");
    // A folder under the file's name cannot be read as settings. It is moved aside rather than
    // copied, so what lies inside it must turn up under the new name.
    std::filesystem::create_directory("vyrex.ini");
    folder.Write("vyrex.ini/inside", "kept");
    std::filesystem::remove("vyrex.ini.refused");
    EXPECT_EQ(WriteSettings("vyrex.ini", ReadSettings("vyrex.ini"), changed), "vyrex.ini.refused");
    EXPECT_EQ(folder.Read("vyrex.ini.refused/inside"), "kept");
    EXPECT_EQ(ReadSettings("vyrex.ini").settings.fps, 30);

    // Where the copy cannot be kept, the file is not written over either.
    folder.Write("vyrex.ini", mine);
    // The name is already taken by the folder moved there above, and the subfolder keeps it from
    // being empty, so no copy can take its place. The write must then fail before it touches the
    // player's file.
    std::filesystem::create_directories("vyrex.ini.refused/full");
    EXPECT_THROW(WriteSettings("vyrex.ini", ReadSettings("vyrex.ini"), changed), RuntimeFault);
    EXPECT_EQ(folder.Read("vyrex.ini"), mine);
}

TEST(SettingsWrite, ItIsWrittenWhenMissingOrChangedAndOtherwiseKeptUntilTheNextChange) {
    WindowSettings changed;
    changed.fps = 30;
    using Status = SettingsRead::Status;
    for (const Status status : {Status::Read, Status::RefusedInPart, Status::Unreadable}) {
        SettingsRead read;
        read.status = status;
        // The settings equal those that were read, so even a file refused in part or unreadable is
        // left alone until something changes.
        EXPECT_FALSE(ShouldWrite(read, WindowSettings{}));
        EXPECT_TRUE(ShouldWrite(read, changed));
    }
    // A missing file is written even with default settings, which gives the player one to edit.
    EXPECT_TRUE(ShouldWrite(SettingsRead{}, WindowSettings{}));
}

TEST(SettingsWrite, WritingMakesTheFolderAndAFailedWriteLeavesTheOldFileWhole) {
    ScratchFolder folder;
    WindowSettings some;
    some.fps = 75;
    WriteSettings("config/vyrex/vyrex.ini", SettingsRead{}, some);
    const std::string before = folder.Read("config/vyrex/vyrex.ini");
    // Makes every write fail from here on. The hook outlives this test's objects, so it has to be
    // cleared below or later tests would fail to write too.
    SetWriteFailureForTesting([](const std::string&) { return true; });
    EXPECT_THROW(WriteSettings("config/vyrex/vyrex.ini", ReadSettings("config/vyrex/vyrex.ini"), WindowSettings{}),
                 RuntimeFault);
    SetWriteFailureForTesting(nullptr);
    EXPECT_EQ(folder.Read("config/vyrex/vyrex.ini"), before);
    // One entry means that only vyrex.ini itself is in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("config/vyrex"), {}), 1);  // no temporary left

    // The parent's name belongs to a plain file, so the folder cannot be made and the write has to
    // report it.
    folder.Write("blocked", "a file where the folder should be");
    EXPECT_THROW(WriteSettings("blocked/vyrex.ini", SettingsRead{}, WindowSettings{}), RuntimeFault);
}

}  // namespace vyrex
