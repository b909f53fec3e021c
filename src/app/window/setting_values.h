// The window program's settings as text: each one's section, name and limits, a value checked as the options and vyrex.ini give it, and the text the file writes back.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/window_settings.h"

namespace vyrex {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// A whole number from low to high, nothing around it; none otherwise.
std::optional<int> WholeNumber(std::string_view text, int low, int high);
// WIDTHxHEIGHT, each side within the window's limits.
std::optional<WindowSize> WindowSizeFrom(std::string_view text);
std::string WindowSizeText(const WindowSize& size);
std::optional<Scaling> ScalingFrom(std::string_view text);
const char* ScalingName(Scaling scaling);
// true/false, yes/no, on/off or 1/0, in any case.
std::optional<bool> TruthFrom(std::string_view text);

// One setting of vyrex.ini.
struct SettingField {
    enum class Kind {
        Width, Height, X, Y, Display, Fullscreen, Scaling, Fps, Vsync, PauseWhenHidden, DeadZone, WatchVars, Key
    };
    std::string_view section;
    std::string_view name;
    Kind kind = Kind::Width;
    size_t key = 0;  // a key's entry in kFlightKeys
};

// Every setting the file knows, in the order a new file writes them: ten of the window, the
// gamepad's dead zone, the watch's variables, then the flight keys.
inline constexpr size_t kOwnSettings = 12;
inline constexpr size_t kSettingCount = kOwnSettings + kFlightKeys.size();
extern const std::array<SettingField, kSettingCount> kSettingFields;

// The setting of that section and name; nullptr for one the game does not know.
const SettingField* FindSetting(std::string_view section, std::string_view name);

// A value as the file gives it, checked: its text as the file would write it, or what is wrong.
struct CheckedValue {
    std::string text;
    std::string problem;
};
CheckedValue CheckValue(const SettingField& field, const std::string& value);

// The text the file writes for the setting, held to the limits it is read with so that whatever
// the game saves reads back; none for a setting it leaves out (no size, no place, a key not moved).
std::optional<std::string> SettingText(const SettingField& field, const WindowSettings& settings);
// The line of a setting: name = text, the semicolon key right after the = (a ; after a blank
// starts a comment).
std::string SettingLine(const SettingField& field, const std::string& text);

// A line of the file left out, and why.
struct RefusedLine {
    int line = 0;
    std::string why;
};

// The file's name = value lines taken one at a time into WindowSettings, each checked.
class SettingsFields {
public:
    // What is wrong with the line, or "" when it was taken.
    std::string Take(std::string_view section, std::string_view name, const std::string& value, int line);
    // What does not hold across lines (an x without its y, one key for two actions): each such
    // line is left out as though it were not there, the later of two lines that clash.
    std::vector<RefusedLine> RefuseAcross();
    WindowSettings settings() const;

private:
    void Refuse(size_t field, const std::string& why, std::vector<RefusedLine>& refused);
    void RefuseAlone(size_t field, size_t partner, const std::string& why, std::vector<RefusedLine>& refused);

    WindowSettings settings_;
    WindowPosition position_;
    std::array<int, kSettingCount> lineOf_{};  // the last line that set each setting; 0 for none
};

}  // namespace vyrex
