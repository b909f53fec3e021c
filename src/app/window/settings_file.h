// The window program's settings file, vyrex.ini: where it is, read line by line at start, written back at exit keeping what the player wrote.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/window_settings.h"

namespace vyrex {

// $XDG_CONFIG_HOME/vyrex/vyrex.ini, else ~/.config/vyrex/vyrex.ini; none when neither
// XDG_CONFIG_HOME (an absolute path) nor HOME is set: then nothing is remembered.
std::optional<std::string> DefaultSettingsPath();

// Clears away the temporary files that writers no longer running left beside the settings file
// at path, as the play folder is cleared at start.
void RemoveKilledSettingsWriters(const std::string& path);

// One line of the file as it was read.
struct SettingsLine {
    std::string text;  // as the file has it, without its line end
    std::string_view end;  // "\n", "\r\n", or "" for a last line without one
    std::string section;  // the [section] it lies in, or opens
    bool header = false;  // a [section] line
    bool tooLong = false;  // longer than the parser takes: it never saw the line
    bool named = false;  // a name = value line (or a value continued from one), as the parser read it
    std::string name, value;
};

struct SettingsRead {
    enum class Status { Missing, Read, RefusedInPart, Unreadable };
    Status status = Status::Missing;
    WindowSettings settings;  // the defaults, under what the file's lines that were taken say
    std::vector<std::string> problems;  // "PATH: line N: what" for each line left out, or why the file cannot be read
    std::string text;  // the file as it was read
    std::vector<SettingsLine> lines;
};

// Every line that holds is taken; a line with a mistake (a bad value, an unknown name or
// section, a line that is no setting, one key for two actions) is left out and named, its
// quotes with control characters as escapes.
SettingsRead ReadSettings(const std::string& path);
// A new file: every setting, the flight keys not moved as comments that show their names.
std::string SettingsText(const WindowSettings& settings);
// The file read, with the settings given: a line whose setting is unchanged stays as the player
// wrote it, a changed one is rewritten in place, keeping its comment; comments, unknown names and
// lines left out stay; a setting the file lacks joins the end of its section.
std::string UpdatedText(const SettingsRead& read, const WindowSettings& settings);
// A missing file is written at exit; any other only once the player has changed a setting, so a
// slip in a hand-edited file is not lost by just playing.
bool ShouldWrite(const SettingsRead& read, const WindowSettings& atExit);
// The suffix of the player's copy kept beside a file that is written over though it was refused
// in part or could not be read.
inline constexpr const char* kRefusedCopy = ".refused";
// Writes path whole or not at all, making its folder when missing, and first keeps the player's
// copy of a file refused in part (or moves aside one that could not be read) at path + kRefusedCopy.
// Returns that copy's name, "" when none was needed; RuntimeFault when any of it cannot be done,
// and then path is as it was.
std::string WriteSettings(const std::string& path, const SettingsRead& read, const WindowSettings& settings);

}  // namespace vyrex
