// Where the window program keeps its settings: $XDG_CONFIG_HOME/vyrex/vyrex.ini, else ~/.config/vyrex/vyrex.ini.
#pragma once
#include <optional>
#include <string>

namespace vyrex {

// None when neither XDG_CONFIG_HOME (an absolute path) nor HOME is set: nothing is remembered.
std::optional<std::string> DefaultSettingsPath();

// Clears away the temporary files that writers no longer running left beside the settings file
// at path, as the play folder is cleared at start.
void RemoveKilledSettingsWriters(const std::string& path);

}  // namespace vyrex
