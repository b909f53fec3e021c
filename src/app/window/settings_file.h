// The window program's settings file, vyrex.ini: read and checked at start, put in place whole at exit.
#pragma once
#include <string>

#include "platform/sdl/window_settings.h"

namespace vyrex {

struct SettingsRead {
    enum class Status { Missing, Read, Broken };
    Status status = Status::Missing;
    WindowSettings settings;  // the defaults unless the file was read
    std::string problem;      // for a broken file: where and what, in one line
};

SettingsRead ReadSettings(const std::string& path);
std::string SettingsText(const WindowSettings& settings);
// Writes path whole or not at all, making its folder when missing; RuntimeFault when it cannot.
void WriteSettings(const std::string& path, const WindowSettings& settings);
// A missing file is written at exit; a broken one only once the player has changed a setting,
// so a slip in a hand-edited file is not lost by just playing.
bool ShouldWrite(const SettingsRead& read, const WindowSettings& atExit);

}  // namespace vyrex
