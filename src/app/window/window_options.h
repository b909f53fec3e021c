// The window program's command line: its options, --help and --version, and a usage error's status 2.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "app/window/setting_values.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

struct WindowOptions {
    std::optional<std::string> recordFile;
    std::optional<std::string> playFile;  // "-" for standard input
    bool timedemo = false;
    bool faults = false;
    std::optional<std::string> configFile;
    std::optional<bool> fullscreen;
    std::optional<WindowSize> window;
    std::optional<int> display;
    std::optional<Scaling> scaling;
    std::optional<int> fps;
    std::optional<bool> vsync;
    std::optional<std::string> watchVars;  // checked, as vyrex.ini writes it; "" watches nothing
    std::optional<int> exitNow;  // --help, --version or a usage error

    // Levels of one's own: the level given, and whether it is watched.
    std::optional<std::string> level;
    bool watchLevel = false;
};

// The help and the version go to out; a usage error goes to err in two lines, the problem and a
// hint, with exitNow 2.
WindowOptions ParseWindowOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// The options given, over the settings read: they hold for this run and are remembered after it.
void ApplyOptions(const WindowOptions& options, WindowSettings& settings);

}  // namespace vyrex
