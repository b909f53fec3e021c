// The window program's command line: its options, --help and --version, and a usage error's status 2.
#include "app/window/window_options.h"

#include <CLI/CLI.hpp>

#include <regex>

#include "app/window/variable_watch.h"
#include "app/window/level_options.h"
#include "fault/message_text.h"

namespace vyrex {

namespace {

// Turns the command line into a WindowOptions in which an option that was not given stays unset,
// so it can be told apart from one given with its default value. CLI11 first fills a plain Given,
// Contradiction then looks at the options together, and FromGiven copies over what was really on
// the line. Help, the version and usage errors end nothing here: they come back as a status in
// exitNow, which the caller has to act on. ApplyOptions later lays the options that are set over a
// WindowSettings.
constexpr const char* kFooter =
    "The game runs in the current folder when it holds level.3dl (but never in the folder of\n"
    "the shipped data); otherwise in\n"
    "$VYREX_HOME, else $XDG_DATA_HOME/vyrex, else ~/.local/share/vyrex, where it\n"
    "copies each shipped data file that is missing.\n"
    "F12 saves the shown picture as a PNG, Shift+F12 starts or ends an animated GIF,\n"
    "both in screenshots/ there.\n"
    "The window's settings and the flight keys are kept in $XDG_CONFIG_HOME/vyrex/vyrex.ini\n"
    "(default ~/.config/vyrex/vyrex.ini); options given are remembered there.\n"
    "Alt+Enter switches between the window and the full screen.\n"
    "F11 shows or hides the frame-time graph (the game's frame and the interval between\n"
    "presents), Shift+F11 the watch of --watch-vars; neither enters a picture or a recording.\n";

// What CLI11 fills in; turned into WindowOptions once the whole line has been read.
struct Given {
    // An empty string here cannot tell an option left out from one given as '', so FromGiven asks
    // app.count instead of looking at the text.
    std::string record, play, config, window, scaling, watchVars;
    bool fullscreen = false, windowed = false, vsync = false, noVsync = false, version = false;
    bool timedemo = false, faults = false;
    // The default fps reaches no settings by itself: FromGiven copies the number only when --fps
    // was on the line.
    int display = 0, fps = kDefaultFps;
    LevelGiven levels;
};

// The checks say what they were given and what they take; the help shows each option's own
// words, not the checks' descriptions.
CLI::Validator SizeCheck() {
    // To CLI11 an empty string from a check means the text is accepted; any other string is the
    // error message.
    return CLI::Validator(
        [](std::string& text) {
            if (WindowSizeFrom(text)) return std::string();
            return "'" + EscapedText(text) + "' is not WIDTHxHEIGHT from " +
                   WindowSizeText({kMinWindowW, kMinWindowH}) + " to " +
                   WindowSizeText({kMaxWindowSide, kMaxWindowSide});
        },
        "");
}

CLI::Validator NumberCheck(int low, int high) {
    // The bounds are captured by value because the check runs during the parse, long after this
    // call has returned. It sees the raw text before CLI11 turns it into an int, so letters or a
    // number too large for an int get this message too.
    return CLI::Validator(
        [low, high](std::string& text) {
            if (WholeNumber(text, low, high)) return std::string();
            return "'" + EscapedText(text) + "' is not a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high);
        },
        "");
}

// Drops the check's description from the help, where the option's own words already list the
// choices; the check itself still works.
CLI::Validator Quiet(CLI::Validator check) { return check.description(""); }

CLI::Validator WatchCheck() {
    return CLI::Validator([](std::string& text) { return ReadWatchList(text).problem; }, "");
}

// The overlays' options, apart from the window's.
void DescribeOverlays(CLI::App& app, Given& g) {
    app.add_option("--watch-vars", g.watchVars,
                   "watch these console variables over the picture, such as 'speed!,theta!,dz!' (Shift+F11 "
                   "hides and shows them; '' watches none)")
        ->check(WatchCheck())
        ->type_name("NAMES");
}

void Describe(CLI::App& app, Given& g) {
    app.add_option("--record", g.record,
                   "write the session as an input script for vyrex-headless; with --play, the flight taken over with T")
        ->type_name("FILE");
    app.add_option("--play", g.play,
                   "watch a recording, or any vyrex-headless input script, at its own pace, in a copy of the play "
                   "folder; Space pauses, . steps, - and + set the speed, Left, Right and a click on the bar seek, "
                   "Home restarts, T takes the flight over, Esc stops")
        ->type_name("FILE");
    // CLI11 takes this flag alone; that it needs --play is enforced later, in Contradiction.
    app.add_flag("--timedemo", g.timedemo, "with --play: as fast as the window shows it, then the frame rate");
    app.add_flag("--faults", g.faults, "write each run-time fault to standard error as \"fault: frame N: REASON\"");
    app.add_flag("--fullscreen", g.fullscreen, "start on the full screen");
    app.add_flag("--windowed", g.windowed, "start in a window (the default)");
    app.add_option("--window", g.window, "the window's size in pixels, such as 1200x900")
        ->check(SizeCheck())
        ->type_name("WxH");
    app.add_option("--display", g.display, "open on display N, counted from 0")
        ->check(NumberCheck(0, kMaxDisplay))
        ->type_name("N");
    app.add_option("--scaling", g.scaling, "sharp (the default), integer or nearest")
        ->check(Quiet(CLI::IsMember({"sharp", "integer", "nearest"})))
        ->type_name("MODE");
    app.add_option("--fps", g.fps, "the game's frames a second, whatever the display's rate (default 60)")
        ->check(NumberCheck(kMinFps, kMaxFps))
        ->type_name("N");
    app.add_flag("--no-vsync", g.noVsync, "present without waiting for the display's refresh");
    app.add_flag("--vsync", g.vsync, "present in step with the display's refresh (the default)");
    app.add_option("--config", g.config, "read and write the settings in FILE instead")->type_name("FILE");
    app.add_flag("--version", g.version, "show the version and exit");
    DescribeOverlays(app, g);
    DescribeLevelOptions(app, g.levels);
    app.footer(std::string(kFooter) + kLevelFooter);
}

WindowOptions FromGiven(const CLI::App& app, const Given& g) {
    WindowOptions o;
    if (app.count("--record")) o.recordFile = g.record;
    if (app.count("--play")) o.playFile = g.play;
    o.timedemo = g.timedemo;
    o.faults = g.faults;
    if (app.count("--config")) o.configFile = g.config;
    // Decided: --windowed and --vsync take back --fullscreen and --no-vsync; both of a pair is a usage error.
    if (g.fullscreen || g.windowed) o.fullscreen = g.fullscreen;
    if (app.count("--window")) o.window = WindowSizeFrom(g.window);
    if (app.count("--display")) o.display = g.display;
    if (app.count("--scaling")) o.scaling = ScalingFrom(g.scaling);
    if (app.count("--fps")) o.fps = g.fps;
    // Contradiction has already refused the pair, so one flag settles the value: --no-vsync alone
    // leaves g.vsync false and stores false, while neither flag leaves the option unset.
    if (g.vsync || g.noVsync) o.vsync = g.vsync;
    // The list passed WatchCheck, and is read again here to store it in one spelling: "speed!,
    // theta!," becomes "speed!,theta!". An empty list is stored as well, and so clears the names
    // the settings held.
    if (app.count("--watch-vars")) o.watchVars = WatchListText(ReadWatchList(g.watchVars).names);
    if (app.count("--level")) o.level = g.levels.level;
    o.watchLevel = g.levels.watch;
    return o;
}

WindowOptions ExitWith(int status) {
    WindowOptions o;
    o.exitNow = status;
    return o;
}

WindowOptions UsageError(std::ostream& err, const std::string& problem) {
    err << "vyrex: " << problem << "\nTry 'vyrex --help' for more information.\n";
    return ExitWith(2);
}

// CLI11's "--play: 1 required FILE missing" as the window program always said it.
std::string Problem(const CLI::ParseError& error) {
    // The whole message must match, and any other is passed on unchanged. "--play: 1 required FILE
    // missing" becomes "option '--play' needs a FILE"; for --fps, whose type name is N, the last
    // word is "number".
    static const std::regex missing("(--[a-z-]+): 1 required ([A-Za-z]+) missing");
    std::cmatch part;
    if (!std::regex_match(error.what(), part, missing)) return error.what();
    const std::string what = part.str(2) == "N" ? "number" : part.str(2);
    return "option '" + part.str(1) + "' needs a " + what;
}

// Two options that undo each other; "" when the line holds no such pair.
std::string Contradiction(const CLI::App& app, const Given& g) {
    // The first problem found is the one told: --timedemo with --record but no --play is refused
    // for the missing --play, and only with --play given does the next check but one refuse it.
    if (g.fullscreen && g.windowed) return "--fullscreen and --windowed cannot both be given";
    if (g.vsync && g.noVsync) return "--vsync and --no-vsync cannot both be given";
    if (g.timedemo && !app.count("--play")) return "--timedemo goes with --play FILE";
    if (app.count("--record") && g.timedemo) return "--record and --timedemo exclude each other";
    return LevelContradiction(app, g.levels);
}

}  // namespace

WindowOptions ParseWindowOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The options added by Describe hold references into given, so given has to live until the
    // parse is done.
    CLI::App app("Fly Vyrex Flight 3d in a window.", "vyrex");
    Given given;
    Describe(app, given);
    try {
        // CLI11 reports --help by throwing CallForHelp, itself a ParseError, so its handler must
        // stay first; after the general one, asking for help would end as a usage error with
        // status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return ExitWith(0);
    } catch (const CLI::ParseError& error) {
        return UsageError(err, Problem(error));
    }
    // This comes before the version is answered, so --version together with --vsync and --no-vsync
    // is still a usage error.
    if (const std::string problem = Contradiction(app, given); !problem.empty()) return UsageError(err, problem);
    if (given.version) {
        out << "vyrex " << VYREX_VERSION << "\n";
        return ExitWith(0);
    }
    return FromGiven(app, given);
}

// Each test asks whether the option is set, not whether it is true, so the false stored by
// --windowed does override a full screen in the settings. The recording, playback, config and
// level options are not copied, as they belong to this run alone.
void ApplyOptions(const WindowOptions& options, WindowSettings& settings) {
    if (options.fullscreen) settings.fullscreen = *options.fullscreen;
    if (options.window) {
        settings.width = options.window->width;
        settings.height = options.window->height;
    }
    if (options.display) settings.display = *options.display;
    if (options.scaling) settings.scaling = *options.scaling;
    if (options.fps) settings.fps = *options.fps;
    if (options.vsync) settings.vsync = *options.vsync;
    if (options.watchVars) settings.watchVars = *options.watchVars;
}

}  // namespace vyrex
