// The window program's command line: every option taken, remembered through the settings file,
// and a bad one refused with status 2 and a hint.
#include "app/window/window_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/window/settings_file.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Feeds made-up argument lists to ParseWindowOptions and looks at the three things it yields: the
// options, the text for standard output and the text for errors. Parse gathers them into one
// Parsed, so a test never handles argv or streams itself. The later tests carry the parsed options
// on through ApplyOptions into a WindowSettings, and one of them through WriteSettings and
// ReadSettings as well. An option that was not given stays empty, which is what lets ApplyOptions
// leave its setting alone.
struct Parsed {
    WindowOptions options;
    std::string out, err;
};

// Callers pass just the options; the program name goes in front because argv[0] is not an option.
// No null pointer ends the array, so the count is the parser's one limit.
Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vyrex");
    std::ostringstream out, err;
    // The two strings start empty and are filled afterwards, since the streams hold their text
    // only once the parser has returned.
    Parsed p{ParseWindowOptions(static_cast<int>(args.size()), args.data(), out, err), "", ""};
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

TEST(WindowOptions, EachOptionIsTakenInEitherSpelling) {
    const Parsed none = Parse({});
    EXPECT_FALSE(none.options.exitNow);
    // These are optionals, so false here means not given, which differs from a given false.
    EXPECT_FALSE(none.options.fullscreen || none.options.window || none.options.display || none.options.scaling ||
                 none.options.fps || none.options.vsync || none.options.recordFile || none.options.configFile);

    // Values come both as the next argument and after an equals sign, mixed in one line.
    const Parsed all = Parse({"--fullscreen", "--window", "1200x900", "--display=1", "--scaling", "integer", "--fps",
                              "144", "--no-vsync", "--config", "my.ini", "--record=session.vxs"});
    ASSERT_FALSE(all.options.exitNow) << all.err;
    EXPECT_EQ(all.options.fullscreen, true);
    EXPECT_EQ(all.options.window, (WindowSize{1200, 900}));
    EXPECT_EQ(all.options.display, 1);
    EXPECT_EQ(all.options.scaling, Scaling::Integer);
    EXPECT_EQ(all.options.fps, 144);
    // A value that is present and false: an empty optional would not compare equal to it.
    EXPECT_EQ(all.options.vsync, false);
    EXPECT_EQ(all.options.configFile, "my.ini");
    EXPECT_EQ(all.options.recordFile, "session.vxs");

    // Each remembered choice can be taken back from the command line as well.
    const Parsed back = Parse({"--windowed", "--vsync", "--scaling=sharp", "--window=800X600"});
    ASSERT_FALSE(back.options.exitNow) << back.err;
    EXPECT_EQ(back.options.fullscreen, false);
    EXPECT_EQ(back.options.vsync, true);
    EXPECT_EQ(back.options.scaling, Scaling::Sharp);
    // The capital X between the numbers is taken like the small one.
    EXPECT_EQ(back.options.window, (WindowSize{800, 600}));
}

TEST(WindowOptions, ABadOptionIsRefusedWithStatusTwoAndAHint) {
    // Numbers are tried just past their limits, such as 0 and 1001 for a range of 1 to 1000.
    // Options without their value, a stray file name and pairs that contradict each other are
    // refused too.
    const std::vector<std::vector<const char*>> bad = {
        {"--fullscreen=maybe"},
        {"--bogus"},
        {"level.3dl"},
        {"--window", "big"},
        {"--window", "100x100"},
        {"--window", "1200x"},
        {"--display", "-1"},
        {"--display", "one"},
        {"--scaling", "blurry"},
        {"--fps", "0"},
        {"--fps", "1001"},
        {"--fps", "sixty"},
        {"--fps"},
        {"--record"},
        {"--config"},
        {"--fullscreen", "--windowed"},
        {"--no-vsync", "--vsync"},
    };
    for (const auto& args : bad) {
        const Parsed p = Parse(args);
        EXPECT_EQ(p.options.exitNow, 2) << args[0];
        EXPECT_EQ(p.out, "") << args[0];
        // Searching backwards from position 0 can match only at the start, so this demands the
        // prefix.
        ASSERT_EQ(p.err.rfind("vyrex: ", 0), 0u) << p.err;
        const size_t firstLine = p.err.find('\n');
        // Exactly one line of complaint may precede the hint. Without any line break, npos + 1
        // wraps to 0, the whole text is compared and the test fails.
        EXPECT_EQ(p.err.substr(firstLine + 1), "Try 'vyrex --help' for more information.\n") << args[0];
    }
}

// A number or a size that is refused says what was given and what the option takes.
TEST(WindowOptions, ARefusedValueNamesWhatTheOptionTakes) {
    // The escape character in the last case must come back as the four visible characters \x1B, so
    // that a terminal prints the refused value instead of obeying it.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fps", "30.5"}, "vyrex: --fps: '30.5' is not a whole number from 1 to 1000\n"},
        {{"--fps", "0"}, "vyrex: --fps: '0' is not a whole number from 1 to 1000\n"},
        {{"--display", "one"}, "vyrex: --display: 'one' is not a whole number from 0 to 63\n"},
        {{"--window", "16385x900"}, "vyrex: --window: '16385x900' is not WIDTHxHEIGHT from 320x240 to 16384x16384\n"},
        {{"--window", "100x\x1b[2J"},
         "vyrex: --window: '100x\\x1B[2J' is not WIDTHxHEIGHT from 320x240 to 16384x16384\n"},
    };
    for (const auto& [args, said] : cases) {
        const Parsed p = Parse(args);
        EXPECT_EQ(p.options.exitNow, 2) << args[1];
        // Cuts after the first line break, keeping the complaint and dropping the hint.
        EXPECT_EQ(p.err.substr(0, p.err.find('\n') + 1), said);
    }
}

TEST(WindowOptions, HelpListsEveryOptionAndVersionSaysTheVersion) {
    const Parsed help = Parse({"--help"});
    EXPECT_EQ(help.options.exitNow, 0);
    // The last two entries are no options, but the help has to mention the settings file and the
    // key as well.
    for (const char* option : {"--record", "--fullscreen", "--windowed", "--window", "--display", "--scaling", "--fps",
                               "--no-vsync", "--vsync", "--config", "--help", "--version", "vyrex.ini", "Alt+Enter"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
    }
    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.options.exitNow, 0);
    EXPECT_EQ(version.out, std::string("vyrex ") + VYREX_VERSION + "\n");
}

TEST(WindowOptions, OptionsGivenAreWrittenToTheSettingsAndReadBackEqual) {
    const std::vector<std::vector<const char*>> lines = {
        {"--fullscreen"},
        {"--windowed"},
        {"--window", "1200x900"},
        {"--display", "3"},
        {"--scaling", "integer"},
        {"--scaling", "nearest"},
        {"--fps", "30"},
        {"--no-vsync"},
        {"--fullscreen", "--window", "1024x768", "--display", "1", "--scaling", "nearest", "--fps", "1000",
         "--no-vsync"},
    };
    ScratchFolder folder;
    for (const auto& args : lines) {
        const Parsed p = Parse(args);
        ASSERT_FALSE(p.options.exitNow) << p.err;
        WindowSettings given;
        // The options are laid over default settings, so what is written differs from the defaults
        // only where an option says so.
        ApplyOptions(p.options, given);
        WriteSettings("vyrex.ini", SettingsRead{}, given);
        const SettingsRead read = ReadSettings("vyrex.ini");
        // Equality alone would also hold if ApplyOptions dropped an option, as both sides would
        // then lack it. The lines below close that gap.
        EXPECT_TRUE(read.settings == given) << args[0] << "\n" << folder.Read("vyrex.ini");
        const WindowSettings& s = read.settings;
        // An option that was not given falls back to the value read, which makes its comparison
        // true by itself. With "--fps 30" only the fps line can fail: it wants 30 in the settings
        // read back.
        EXPECT_EQ(p.options.window.value_or(WindowSize{s.width, s.height}), (WindowSize{s.width, s.height}));
        EXPECT_EQ(p.options.fps.value_or(s.fps), s.fps);
        EXPECT_EQ(p.options.fullscreen.value_or(s.fullscreen), s.fullscreen);
        EXPECT_EQ(p.options.vsync.value_or(s.vsync), s.vsync);
        EXPECT_EQ(p.options.scaling.value_or(s.scaling), s.scaling);
        EXPECT_EQ(p.options.display.value_or(s.display), s.display);
    }
}

TEST(WindowOptions, OptionsOverTheRememberedSettingsChangeOnlyWhatTheyName) {
    WindowSettings remembered;
    remembered.fps = 30;
    remembered.scaling = Scaling::Integer;
    // No option on this command line touches the position, so it must come through unchanged along
    // with the scaling.
    remembered.position = WindowPosition{5, 6};
    const Parsed p = Parse({"--fps", "75"});
    ApplyOptions(p.options, remembered);
    EXPECT_EQ(remembered.fps, 75);
    EXPECT_EQ(remembered.scaling, Scaling::Integer);
    EXPECT_EQ(remembered.position, (WindowPosition{5, 6}));
}

}  // namespace vyrex
