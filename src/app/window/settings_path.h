// Where the window program keeps its settings: $XDG_CONFIG_HOME/vyrex/vyrex.ini, else ~/.config/vyrex/vyrex.ini.
#pragma once
#include <optional>
#include <string>

namespace vyrex {

// None when neither XDG_CONFIG_HOME (an absolute path) nor HOME is set: nothing is remembered.
std::optional<std::string> DefaultSettingsPath();

}  // namespace vyrex
