// vyrex.ini: every setting written and read back the same, a broken file refused in one line
// with the defaults, and the file put in place whole or not at all.
#include "app/window/settings_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/window/settings_path.h"
#include "platform/sdl/key_names.h"
#include "files/replace_file.h"
#include "fault/runtime_fault.h"
#include "files/staged_file.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Every setting away from its default, the keys among them named with the characters an INI
// file is touchy about.
WindowSettings Unusual() {
    WindowSettings s;
    s.width = 1200;
    s.height = 900;
    s.position = WindowPosition{-40, 2000};
    s.display = 2;
    s.fullscreen = true;
    s.scaling = Scaling::Nearest;
    s.fps = 144;
    s.vsync = false;
    s.deadZone = 0;
    s.keys = {";", "#", "=", "[", "Keypad 4", "Left Shift", "Q", "W", "Space", "Right Ctrl"};
    return s;
}

}  // namespace

TEST(SettingsFile, EverySettingIsReadBackAsItWasWritten) {
    ScratchFolder folder;
    for (const WindowSettings& written : {WindowSettings{}, Unusual()}) {
        WriteSettings("vyrex.ini", written);
        const SettingsRead read = ReadSettings("vyrex.ini");
        ASSERT_EQ(read.status, SettingsRead::Status::Read) << read.problem << "\n" << folder.Read("vyrex.ini");
        EXPECT_TRUE(read.settings == written) << folder.Read("vyrex.ini");
    }
    for (const Scaling scaling : {Scaling::Sharp, Scaling::Integer, Scaling::Nearest}) {
        WindowSettings written;
        written.scaling = scaling;
        WriteSettings("vyrex.ini", written);
        EXPECT_EQ(ReadSettings("vyrex.ini").settings.scaling, scaling);
    }
}

// Every name SDL gives a key, as the settings file spells it, comes back as the same key: none
// is cut by a comment mark, an = or a blank inside it.
TEST(SettingsFile, EveryKeySdlNamesIsReadBackAsItWasWritten) {
    ScratchFolder folder;
    std::vector<std::string> names;
    // The keys that type no character, by their place, and those that do, by what they type.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        names.emplace_back(SDL_GetKeyName(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(code))));
    for (int character = 33; character < 127; ++character) names.emplace_back(SDL_GetKeyName(character));
    int tried = 0;
    for (const std::string& name : names) {
        const bool someKeysDefault = std::any_of(kFlightKeys.begin(), kFlightKeys.end(),
                                                 [&](const FlightKey& key) { return name == key.defaultKey; });
        if (name.empty() || someKeysDefault || WindowKeepsKey(name)) continue;
        WindowSettings written;
        written.keys[8] = name;
        WriteSettings("vyrex.ini", written);
        const SettingsRead read = ReadSettings("vyrex.ini");
        ASSERT_EQ(read.status, SettingsRead::Status::Read) << name << ": " << read.problem;
        EXPECT_EQ(read.settings.keys[8], name);
        ++tried;
    }
    EXPECT_GT(tried, 150) << "SDL named fewer keys than a PC keyboard has";
}

TEST(SettingsFile, AHandWrittenFileIsReadAsThePlayerMeantIt) {
    ScratchFolder folder;
    folder.Write("vyrex.ini",
                 "; written by hand\n"
                 "[keys]\n"
                 "thrust = q\n"
                 "left = keypad 4   ; the keypad, not the arrow\n"
                 "\n"
                 "[window]\n"
                 "# comments of both kinds\n"
                 "fullscreen = YES\n"
                 "scaling = Integer\n"
                 "fps=30\n");
    const SettingsRead read = ReadSettings("vyrex.ini");
    ASSERT_EQ(read.status, SettingsRead::Status::Read) << read.problem;
    WindowSettings expected;
    expected.keys[8].assign(1, 'Q');
    expected.keys[2] = std::string("Keypad 4");
    expected.fullscreen = true;
    expected.scaling = Scaling::Integer;
    expected.fps = 30;
    EXPECT_TRUE(read.settings == expected);
}

TEST(SettingsFile, AMissingFileGivesTheDefaultsWithoutAWord) {
    ScratchFolder folder;
    const SettingsRead read = ReadSettings("vyrex.ini");
    EXPECT_EQ(read.status, SettingsRead::Status::Missing);
    EXPECT_TRUE(read.settings == WindowSettings{});
    EXPECT_EQ(read.problem, "");
}

TEST(SettingsFile, ABrokenFileGivesTheDefaultsAndOneLineSayingWhereAndWhat) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"[window]\nfps = 0\n", "vyrex.ini: line 2: fps must be a whole number from 1 to 1000"},
        {"[window]\nfps = 60 frames\n", "vyrex.ini: line 2: fps must be a whole number from 1 to 1000"},
        {"[window]\nwidth = 100\nheight = 100\n", "vyrex.ini: line 2: width must be a whole number from 320 to 16384"},
        {"[window]\nfullscreen = maybe\n", "vyrex.ini: line 2: fullscreen must be true or false"},
        {"[window]\nscaling = blurry\n", "vyrex.ini: line 2: scaling must be sharp, integer or nearest"},
        {"[gamepad]\ndead_zone = 100\n", "vyrex.ini: line 2: dead_zone must be a whole number from 0 to 95"},
        {"[keys]\nthrust = Thrust Key\n", "vyrex.ini: line 2: no key is named 'Thrust Key'"},
        {"[keys]\nthrust = ;\n", "vyrex.ini: line 2: thrust names no key (a ; after a blank starts a comment: write thrust =;)"},
        {"[keys]\nthurst = Q\n", "vyrex.ini: line 2: no setting 'thurst' in [keys]"},
        {"[keys]\nscreenshot = f12\n", "vyrex.ini: line 2: F12 is the window's own key for pictures"},
        {"fps = 60\n", "vyrex.ini: line 1: no setting 'fps' in []"},
        {"[screen]\nfps = 60\n", "vyrex.ini: line 2: no setting 'fps' in [screen]"},
        {"[window]\nfps 60\n", "vyrex.ini: line 2: not a [section] or a 'name = value' line"},
        {"[window\nfps = 60\n", "vyrex.ini: line 1: not a [section] or a 'name = value' line"},
        {"[window]\n\nfps = 61\nfps = 0\nvsync = nope\n", "vyrex.ini: line 4: fps must be a whole number from 1 to 1000"},
        {"[window]\nx = 10\n", "vyrex.ini: x and y come together"},
        {"[window]\nheight = 600\n", "vyrex.ini: width and height come together"},
        {"[keys]\nthrust = Q\nbrake = q\n", "vyrex.ini: Q is the key of both thrust and brake"},
        {"[keys]\nthrust = Z\n", "vyrex.ini: Z is the key of both thrust and brake"},
        {"[window]\n; " + std::string(300, 'x') + "\nfps = 0\n", "vyrex.ini: line 2: too long"},
        {std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n", 10), "vyrex.ini: line 1: not a [section] or a 'name = value' line"},
        // What the file says is quoted with its control characters as escapes, never sent to the terminal.
        {"[keys]\nthrust = A\x1b[2JB\n", "vyrex.ini: line 2: no key is named 'A\\x1B[2JB'"},
        {"[keys]\nthr\rust = Q\n", "vyrex.ini: line 2: no setting 'thr\\rust' in [keys]"},
        {"[win\x07" "dow]\nfps = 60\n", "vyrex.ini: line 2: no setting 'fps' in [win\\x07dow]"},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        folder.Write("vyrex.ini", c.text);
        const SettingsRead read = ReadSettings("vyrex.ini");
        EXPECT_EQ(read.status, SettingsRead::Status::Broken) << c.text;
        EXPECT_TRUE(read.settings == WindowSettings{}) << c.text;
        EXPECT_EQ(read.problem, c.problem) << c.text;
    }
    std::filesystem::create_directory("folder.ini");
    EXPECT_EQ(ReadSettings("folder.ini").problem, "folder.ini: a folder, not a file");
}

TEST(SettingsFile, ItIsWrittenWhenMissingOrChangedAndABrokenOneIsKeptUntilTheNextChange) {
    WindowSettings changed;
    changed.fps = 30;
    const SettingsRead missing{SettingsRead::Status::Missing, {}, ""};
    const SettingsRead read{SettingsRead::Status::Read, Unusual(), ""};
    const SettingsRead broken{SettingsRead::Status::Broken, {}, "vyrex.ini: line 2: ..."};
    EXPECT_TRUE(ShouldWrite(missing, WindowSettings{}));
    EXPECT_FALSE(ShouldWrite(read, Unusual()));
    EXPECT_TRUE(ShouldWrite(read, changed));
    EXPECT_FALSE(ShouldWrite(broken, WindowSettings{}));
    EXPECT_TRUE(ShouldWrite(broken, changed));
}

TEST(SettingsFile, WritingMakesTheFolderAndAFailedWriteLeavesTheOldFileWhole) {
    ScratchFolder folder;
    WriteSettings("config/vyrex/vyrex.ini", Unusual());
    const std::string before = folder.Read("config/vyrex/vyrex.ini");
    SetWriteFailureForTesting([](const std::string&) { return true; });
    EXPECT_THROW(WriteSettings("config/vyrex/vyrex.ini", WindowSettings{}), RuntimeFault);
    SetWriteFailureForTesting(nullptr);
    EXPECT_EQ(folder.Read("config/vyrex/vyrex.ini"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("config/vyrex"), {}), 1);  // no temporary left

    folder.Write("blocked", "a file where the folder should be");
    EXPECT_THROW(WriteSettings("blocked/vyrex.ini", WindowSettings{}), RuntimeFault);
}

TEST(SettingsPath, TheConfigFolderOfTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/vyrex/vyrex.ini"},
        {nullptr, "/home/p", "/home/p/.config/vyrex/vyrex.ini"},
        {"", "/home/p", "/home/p/.config/vyrex/vyrex.ini"},
        {"relative/cfg", "/home/p", "/home/p/.config/vyrex/vyrex.ini"},  // ignored, as the rules say
        {nullptr, nullptr, std::nullopt},
    };
    const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(DefaultSettingsPath(), c.path) << (c.xdg ? c.xdg : "(unset)");
    }
    savedXdg.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace vyrex
