// Where the window program keeps its settings: $XDG_CONFIG_HOME/vyrex/vyrex.ini, else ~/.config/vyrex/vyrex.ini.
#include "app/window/settings_path.h"

#include <cstdlib>
#include <filesystem>

#include "files/temp_files.h"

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

// Mended: a settings write killed between its last two calls left vyrex.ini.vyrex-tmp-PID for good.
void RemoveKilledSettingsWriters(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    RemoveStaleTemporaryFiles(folder.empty() ? "." : folder.string());
}

}  // namespace vyrex
