// Where the window program keeps its settings: $XDG_CONFIG_HOME/vyrex/vyrex.ini, else ~/.config/vyrex/vyrex.ini.
#include "app/window/settings_path.h"

#include <cstdlib>
#include <filesystem>

namespace vyrex {

namespace fs = std::filesystem;

std::optional<std::string> DefaultSettingsPath() {
    fs::path config;
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = fs::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return (config / "vyrex" / "vyrex.ini").string();
}

}  // namespace vyrex
