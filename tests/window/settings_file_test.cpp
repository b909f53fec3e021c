// vyrex.ini read: every setting written and read back the same, a hand-written file read as meant,
// and a line with a mistake left out and named while every other line holds.
#include "app/window/settings_file.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/flight_key_map.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Every setting away from its default, the keys among them named with the characters an INI
// file is touchy about.
WindowSettings Unusual() {
    // The values also have to pass the reader's own rules: numbers within their ranges, width with
    // height, x with y, and ten different keys, since a key given to two commands is refused. The
    // dead zone of 0 and the negative x are there because a reader could mistake them for no
    // value.
    WindowSettings s;
    s.width = 1200;
    s.height = 900;
    s.position = WindowPosition{-40, 2000};
    s.display = 2;
    s.fullscreen = true;
    s.scaling = Scaling::Nearest;
    s.fps = 144;
    s.vsync = false;
    s.pauseWhenHidden = true;
    s.deadZone = 0;
    // The order is that of kFlightKeys. In the tests below, slot 2 is left, slot 8 thrust and slot
    // 9 brake.
    s.keys = {";", "#", "=", "[", "Keypad 4", "Left Shift", "Q", "W", "Space", "Right Ctrl"};
    return s;
}

// Writes as if no file had been read before, then reads the result back. The name is relative, so
// the caller must have a ScratchFolder standing, which keeps the file away from the real folder.
SettingsRead WrittenAndRead(const WindowSettings& written) {
    WriteSettings("vyrex.ini", SettingsRead{}, written);
    return ReadSettings("vyrex.ini");
}

}  // namespace

TEST(SettingsFile, EverySettingIsReadBackAsItWasWritten) {
    ScratchFolder folder;
    // The defaults are written too: a setting equal to its default must survive the trip as well
    // as a changed one.
    for (const WindowSettings& written : {WindowSettings{}, Unusual()}) {
        const SettingsRead read = WrittenAndRead(written);
        ASSERT_EQ(read.status, SettingsRead::Status::Read) << folder.Read("vyrex.ini");
        EXPECT_TRUE(read.settings == written) << folder.Read("vyrex.ini");
    }
    // The two sets above can't cover all three scalings, so each one makes the trip by itself.
    for (const Scaling scaling : {Scaling::Sharp, Scaling::Integer, Scaling::Nearest}) {
        WindowSettings written;
        written.scaling = scaling;
        EXPECT_EQ(WrittenAndRead(written).settings.scaling, scaling);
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
    // These are the printable ASCII characters, from ! at 33 to ~ at 126; the blank at 32 is left
    // out.
    for (int character = 33; character < 127; ++character) names.emplace_back(SDL_GetKeyName(character));
    int tried = 0;
    for (const std::string& name : names) {
        // A default key can't be tried on thrust: Z, for instance, is the default of brake, so the
        // reader would refuse the line as a clash and the test would fail for a reason that has
        // nothing to do with spelling.
        const bool someKeysDefault = std::any_of(kFlightKeys.begin(), kFlightKeys.end(),
                                                 [&](const FlightKey& key) { return name == key.defaultKey; });
        // Scancodes without a name and the keys the window keeps for itself, such as F11 and F12,
        // are passed over as well; the reader refuses the latter for any command.
        if (name.empty() || someKeysDefault || WindowKeyUse(name)) continue;
        WindowSettings written;
        written.keys[8] = name;
        const SettingsRead read = WrittenAndRead(written);
        // The message is put together only when the check fails, so problems is not indexed after
        // a clean read, when it is empty.
        ASSERT_EQ(read.status, SettingsRead::Status::Read) << name << ": " << read.problems[0];
        EXPECT_EQ(read.settings.keys[8], name);
        ++tried;
    }
    // The floor catches a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(tried, 150) << "SDL named fewer keys than a PC keyboard has";
}

TEST(SettingsFile, AHandWrittenFileIsReadAsThePlayerMeantIt) {
    ScratchFolder folder;
    // The text mixes what people and editors produce: sections in any order, values in any case,
    // no blanks around an =, one line ending in CR LF among plain ones, and a last line without a
    // line end.
    folder.Write("vyrex.ini",
                 "; written by hand\n"
                 "[keys]\n"
                 "thrust = q\n"
                 "left = keypad 4   ; the keypad, not the arrow\n"
                 "\n"
                 "[window]\n"
                 "# comments of both kinds\n"
                 "fullscreen = YES\r\n"
                 "scaling = Integer\n"
                 "fps=30\n"
                 "pause_when_hidden = on");
    const SettingsRead read = ReadSettings("vyrex.ini");
    ASSERT_EQ(read.status, SettingsRead::Status::Read) << read.problems[0];
    // Starting from the defaults means the comparison also shows that settings the file doesn't
    // mention were left alone.
    WindowSettings expected;
    // A key name is matched without regard to case and stored as SDL spells it: q becomes Q, and
    // keypad 4 becomes Keypad 4 once the comment behind it is cut off.
    expected.keys[8].assign(1, 'Q');
    expected.keys[2] = std::string("Keypad 4");
    expected.fullscreen = true;
    expected.scaling = Scaling::Integer;
    expected.fps = 30;
    expected.pauseWhenHidden = true;
    EXPECT_TRUE(read.settings == expected);
}

// The manual's example of the file is read without a mistake, and is what the game writes for
// it, its heading comment aside: a setting the game learns is in the manual too.
TEST(SettingsFile, TheManualsExampleIsWhatTheGameWrites) {
    std::ifstream in(std::string(VYREX_SOURCE_DIR) + "/packaging/vyrex.6.in");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The page is found by its exact troff lines, so a change to the layout around the example has
    // to be made here too.
    const size_t example = page.find("An example:\n.PP\n.nf\n.RS\n");
    ASSERT_NE(example, std::string::npos);
    // The 4 steps over ".RS\n" itself, so the text starts with the first line of the example and
    // ends just before .RE.
    const size_t start = page.find(".RS\n", example) + 4;
    std::string text;
    for (size_t at = start; at < page.find(".RE\n", start); ++at) {
        // In troff the four characters \(ga stand for a backquote. One is added in their place,
        // and the extra 3 together with the loop's own step pass all four.
        const bool grave = page.compare(at, 4, "\\(ga") == 0;
        text += grave ? '`' : page[at];
        if (grave) at += 3;
    }
    ScratchFolder folder;
    folder.Write("vyrex.ini", text);
    const SettingsRead read = ReadSettings("vyrex.ini");
    ASSERT_EQ(read.status, SettingsRead::Status::Read) << read.problems[0];
    // Writing starts from what was read, so a setting the manual leaves out appears here with its
    // default and makes the two texts differ. Only the # lines at the very top are removed;
    // comments further down have to match.
    std::string written = SettingsText(read.settings);
    while (written.rfind("#", 0) == 0) written.erase(0, written.find('\n') + 1);
    EXPECT_EQ(text, written);
}

TEST(SettingsFile, AMissingFileGivesTheDefaultsWithoutAWord) {
    ScratchFolder folder;
    const SettingsRead read = ReadSettings("vyrex.ini");
    // A missing file has its own status, apart from one that exists but can't be read, because
    // having no settings yet is no mistake to report.
    EXPECT_EQ(read.status, SettingsRead::Status::Missing);
    EXPECT_TRUE(read.settings == WindowSettings{});
    EXPECT_TRUE(read.problems.empty());
}

// Each case: the file, what is said of it, and what its lines that hold still set.
TEST(SettingsFile, ALineWithAMistakeIsLeftOutAndNamedAndEveryOtherLineHolds) {
    struct Case {
        std::string text;
        // In the order of the lines they name, without the file name, which is put in front when
        // they are compared.
        std::vector<std::string> problems;
        // Applied to a set of defaults, this gives the settings expected from the lines that were
        // accepted.
        std::function<void(WindowSettings&)> holds;
    };
    const auto none = [](WindowSettings&) {};
    const auto integer = [](WindowSettings& s) { s.scaling = Scaling::Integer; };
    const std::vector<Case> cases = {
        {"[window]\nfps = 0\nscaling = integer\n", {"line 2: fps must be a whole number from 1 to 1000"}, integer},
        {"[window]\nfps = 60 frames\n", {"line 2: fps must be a whole number from 1 to 1000"}, none},
        {"[window]\nwidth = 100\nheight = 600\n",
         {"line 2: width must be a whole number from 320 to 16384", "line 3: width and height come together"},
         none},
        {"[window]\nfullscreen = maybe\n", {"line 2: fullscreen must be true or false"}, none},
        {"[window]\nscaling = blurry\n", {"line 2: scaling must be sharp, integer or nearest"}, none},
        {"[gamepad]\ndead_zone = 100\n", {"line 2: dead_zone must be a whole number from 0 to 95"}, none},
        {"[keys]\nthrust = Thrust Key\nbrake = Q\n",
         {"line 2: no key is named 'Thrust Key'"},
         [](WindowSettings& s) { s.keys[9] = std::string("Q"); }},
        {"[keys]\nthrust = ;\n",
         {"line 2: thrust names no key (a ; after a blank starts a comment: write thrust =;)"},
         none},
        {"[keys]\nthurst = Q\n", {"line 2: no setting 'thurst' in [keys]"}, none},
        {"[keys]\nscreenshot = f12\n", {"line 2: F12 is the window's own key for pictures"}, none},
        {"[keys]\nthrust = F11\n", {"line 2: F11 is the window's own key for its overlays"}, none},
        {"fps = 60\n[window]\nscaling = integer\n", {"line 1: no setting 'fps' in []"}, integer},
        {"[screen]\nfps = 60\n", {"line 2: no setting 'fps' in [screen]"}, none},
        {"[window]\nfps 60\nscaling = integer\n", {"line 2: not a [section] or a 'name = value' line"}, integer},
        {"[window\nfps = 60\n",
         {"line 1: not a [section] or a 'name = value' line", "line 2: no setting 'fps' in []"},
         none},
        {"[window]\n\nfps = 61\nfps = 0\nvsync = nope\n",
         {"line 4: fps must be a whole number from 1 to 1000", "line 5: vsync must be true or false"},
         [](WindowSettings& s) { s.fps = 61; }},
        {"[window]\nx = 10\n", {"line 2: x and y come together"}, none},
        {"[window]\nheight = 600\n", {"line 2: width and height come together"}, none},
        {"[keys]\nthrust = Q\nbrake = q\n",
         {"line 3: Q is the key of both thrust and brake"},
         [](WindowSettings& s) { s.keys[8] = std::string("Q"); }},
        {"[keys]\nthrust = Z\n", {"line 2: Z is the key of both thrust and brake"}, none},
        // The later of two lines goes; the key it sends home may clash with another line in turn.
        {"[keys]\nbrake = A\nthrust = A\n",
         {"line 2: A is the key of both thrust and brake", "line 3: A is the key of both thrust and brake"},
         none},
        {"[window]\nfps = " + std::string(300, '9') + "\nscaling = integer\n", {"line 2: too long"}, integer},
        {"[window]\n; " + std::string(300, 'x') + "\nscaling = integer\n", {}, integer},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\n",
                     10),
         {"line 1: not a [section] or a 'name = value' line"},
         none},
        // What the file says is quoted with its control characters as escapes, never sent to the terminal.
        {"[keys]\nthrust = A\x1b[2JB\n", {"line 2: no key is named 'A\\x1B[2JB'"}, none},
        {"[keys]\nthr\rust = Q\n", {"line 2: no setting 'thr\\rust' in [keys]"}, none},
        {"[win\x07"
         "dow]\nfps = 60\n",
         {"line 2: no setting 'fps' in [win\\x07dow]"},
         none},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        // Each case replaces the file of the one before, so a single scratch folder serves them
        // all.
        folder.Write("vyrex.ini", c.text);
        const SettingsRead read = ReadSettings("vyrex.ini");
        std::vector<std::string> expected;
        for (const std::string& problem : c.problems) expected.push_back("vyrex.ini: " + problem);
        EXPECT_EQ(read.problems, expected) << c.text;
        // One refused line is enough for RefusedInPart; a skipped comment, even an overlong one,
        // leaves the status at Read.
        EXPECT_EQ(read.status, expected.empty() ? SettingsRead::Status::Read : SettingsRead::Status::RefusedInPart);
        WindowSettings holds;
        c.holds(holds);
        EXPECT_TRUE(read.settings == holds) << c.text;
        // The text is kept byte for byte, including zero bytes and the lines that were refused.
        EXPECT_EQ(read.text, c.text);
    }
}

TEST(SettingsFile, WhatIsNoFileOrCannotBeReadGivesTheDefaultsAndSaysWhy) {
    ScratchFolder folder;
    // A folder can exist under the settings file's name, so being there is not enough to be read.
    std::filesystem::create_directory("folder.ini");
    // A FIFO is not opened at all: opening one would wait for a writer for good.
    ASSERT_EQ(mkfifo("fifo.ini", 0600), 0);
    folder.Write("locked.ini", "[window]\nfps = 30\n");
    // The heading adds 9 bytes to the 1,048,576 semicolons, which puts the file just over the
    // limit of 1 MiB.
    folder.Write("large.ini", "[window]\n" + std::string(1 << 20, ';'));
    // The permissions go last, since the file has to be written before it is locked.
    std::filesystem::permissions("locked.ini", std::filesystem::perms::none);
    struct Case {
        const char* name;
        std::string problem;
    };
    std::vector<Case> cases = {{"folder.ini", "folder.ini: a folder, not a file"},
                               {"fifo.ini", "fifo.ini: not a regular file"},
                               {"large.ini", "large.ini: larger than 1 MiB, so no settings file"}};
    // Root reads through any permission.
    if (geteuid() != 0) cases.push_back({"locked.ini", "locked.ini: cannot be read (Permission denied)"});
    for (const Case& c : cases) {
        const SettingsRead read = ReadSettings(c.name);
        // Unlike a file with mistakes, nothing is taken from these: the status is Unreadable,
        // there is exactly one problem, and the settings are all defaults.
        EXPECT_EQ(read.status, SettingsRead::Status::Unreadable) << c.name;
        EXPECT_EQ(read.problems, std::vector<std::string>{c.problem});
        EXPECT_TRUE(read.settings == WindowSettings{});
    }
}

TEST(SettingsPath, TheConfigFolderOfTheBaseDirectoryRules) {
    // A null pointer means the variable is not set at all, which is different from set to an empty
    // string; the second and third cases show that both fall back to HOME.
    struct Case {
        const char* xdg;
        const char* home;
        // Empty when neither variable gives a folder; the function then returns no path instead of
        // making one up.
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/vyrex/vyrex.ini"},
        {nullptr, "/home/p", "/home/p/.config/vyrex/vyrex.ini"},
        {"", "/home/p", "/home/p/.config/vyrex/vyrex.ini"},
        {"relative/cfg", "/home/p", "/home/p/.config/vyrex/vyrex.ini"},  // ignored, as the rules say
        {nullptr, nullptr, std::nullopt},
    };
    // The values are copied into strings because the pointers from getenv need not stay valid once
    // setenv changes the variable.
    const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        // Both variables are set or removed for every case, so nothing is left over from the case
        // before.
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(DefaultSettingsPath(), c.path) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment is shared with the tests that run later in this process, so it is put back;
    // an empty copy is taken to mean the variable was not set.
    savedXdg.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace vyrex
