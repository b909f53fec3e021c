// The window program's settings as text: each one's section, name and limits, a value checked as the options and vyrex.ini give it, and the text the file writes back.
#include "app/window/setting_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/window/variable_watch.h"
#include "platform/sdl/flight_key_map.h"

namespace vyrex {

using Kind = SettingField::Kind;

namespace {

// Turns setting lines into WindowSettings and back, with one table of fields behind both
// directions. A line goes through Take, which finds its field, has CheckValue rewrite the value in
// one fixed spelling, and only then lets Assign store it. The position in the table also indexes
// lineOf_, where Take notes the line each value came from. RefuseAcross judges what the Take calls
// left together, so it belongs after the last of them and before settings() is read. SettingText
// and SettingLine go the other way, using the same limits and key check.
constexpr std::array<SettingField, kSettingCount> AllSettingFields() {
    std::array<SettingField, kSettingCount> fields{{
        {"window", "width", Kind::Width},
        {"window", "height", Kind::Height},
        {"window", "x", Kind::X},
        {"window", "y", Kind::Y},
        {"window", "display", Kind::Display},
        {"window", "fullscreen", Kind::Fullscreen},
        {"window", "scaling", Kind::Scaling},
        {"window", "fps", Kind::Fps},
        {"window", "vsync", Kind::Vsync},
        {"window", "pause_when_hidden", Kind::PauseWhenHidden},
        {"gamepad", "dead_zone", Kind::DeadZone},
        {"overlays", "watch_vars", Kind::WatchVars},
    }};
    // Entry kOwnSettings + i belongs to flight key i, an order Refuse relies on when it turns a
    // field's index back into a key's. The rows above must number exactly kOwnSettings: a missing
    // one would leave a blank entry, and an extra one would be overwritten here.
    for (size_t i = 0; i < kFlightKeys.size(); ++i)
        fields[kOwnSettings + i] = {"keys", kFlightKeys[i].setting, Kind::Key, i};
    return fields;
}

// Finds the first entry of a kind, so Kind::Key gives the start of the flight keys. It builds the
// table itself, so the constants below are worked out at compile time and do not wait for
// kSettingFields to be initialised.
constexpr size_t IndexOf(Kind kind) {
    for (size_t i = 0; i < kSettingCount; ++i) {
        if (AllSettingFields()[i].kind == kind) return i;
    }
    return kSettingCount;
}

constexpr size_t kWidth = IndexOf(Kind::Width), kHeight = IndexOf(Kind::Height);
constexpr size_t kX = IndexOf(Kind::X), kY = IndexOf(Kind::Y), kFirstKey = IndexOf(Kind::Key);

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes beyond ASCII become where char is signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Both ends are allowed values.
struct Limits {
    int low = 0, high = 0;
};

// The numbers a setting takes; none for a setting that is no number.
std::optional<Limits> NumberLimits(Kind kind) {
    // Having limits is also what marks a setting as a number for CheckValue, Assign and
    // SettingText. A new numeric kind therefore needs a case here as well as in NumberIn and
    // Assign; without one here, CheckValue would treat its value as a key name.
    switch (kind) {
        case Kind::Width: return Limits{kMinWindowW, kMaxWindowSide};
        case Kind::Height: return Limits{kMinWindowH, kMaxWindowSide};
        case Kind::X:
        case Kind::Y: return Limits{-kMaxWindowPosition, kMaxWindowPosition};
        case Kind::Display: return Limits{0, kMaxDisplay};
        case Kind::Fps: return Limits{kMinFps, kMaxFps};
        case Kind::DeadZone: return Limits{0, kMaxDeadZone};
        default: return std::nullopt;
    }
}

// The key is kept as CanonicalKeyName spells it, not as it was typed, because RefuseAcross
// compares keys as plain strings. An empty value gets its own message first, since a semicolon
// taken for a comment leaves just that.
CheckedValue CheckKey(const std::string& name, const std::string& value) {
    if (value.empty()) return {{}, name + " names no key (a ; after a blank starts a comment: write " + name + " =;)"};
    const auto key = CanonicalKeyName(value);
    if (!key) return {{}, "no key is named '" + value + "'"};
    if (const char* use = WindowKeyUse(*key)) return {{}, *key + " is the window's own key for " + use};
    return {*key, {}};
}

// The setting's value in the settings, for a setting that is a number.
int NumberIn(Kind kind, const WindowSettings& s) {
    // Dead zone is the default case, so only kinds that NumberLimits knows may be passed. The 0
    // for a missing position is not written out, as SettingText leaves x and y out before it asks.
    switch (kind) {
        case Kind::Width: return s.width;
        case Kind::Height: return s.height;
        case Kind::X: return s.position ? s.position->x : 0;
        case Kind::Y: return s.position ? s.position->y : 0;
        case Kind::Display: return s.display;
        case Kind::Fps: return s.fps;
        default: return s.deadZone;
    }
}

// A checked value's text into the settings; x and y wait in position until both are known.
void Assign(const SettingField& field, const std::string& text, WindowSettings& s, WindowPosition& position) {
    // std::stoi throws on text that is no number, so the text must come from CheckValue, which
    // wrote it with std::to_string. The truth settings below depend on that too: they compare with
    // "true" alone, so a raw "yes" would be stored as false.
    const int number = NumberLimits(field.kind) ? std::stoi(text) : 0;
    switch (field.kind) {
        case Kind::Width: s.width = number; break;
        case Kind::Height: s.height = number; break;
        case Kind::X: position.x = number; break;
        case Kind::Y: position.y = number; break;
        case Kind::Display: s.display = number; break;
        case Kind::Fullscreen: s.fullscreen = text == "true"; break;
        case Kind::Scaling: s.scaling = ScalingFrom(text).value_or(Scaling::Sharp); break;
        case Kind::Fps: s.fps = number; break;
        case Kind::Vsync: s.vsync = text == "true"; break;
        case Kind::PauseWhenHidden: s.pauseWhenHidden = text == "true"; break;
        case Kind::DeadZone: s.deadZone = number; break;
        case Kind::WatchVars: s.watchVars = text; break;
        case Kind::Key: s.keys[field.key] = text; break;
    }
}

}  // namespace

const std::array<SettingField, kSettingCount> kSettingFields = AllSettingFields();

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    // std::from_chars skips no blanks and takes no plus sign, and it reports an overflow as an
    // error instead of wrapping. It stops at the first character that does not fit, so stop != end
    // turns away a tail. With limits 0 to 100, "50" gives 50, while "50 ", "+50", "50px" and "101"
    // give none.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<WindowSize> WindowSizeFrom(std::string_view text) {
    // The split is at the first x, so "640x480x2" leaves "480x2" for the height, which WholeNumber
    // refuses. With nothing after the x, substr gives an empty text, refused as well.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = WholeNumber(text.substr(0, x), kMinWindowW, kMaxWindowSide);
    const auto h = WholeNumber(text.substr(x + 1), kMinWindowH, kMaxWindowSide);
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

std::string WindowSizeText(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::optional<Scaling> ScalingFrom(std::string_view text) {
    const std::string name = Lower(text);
    // Compares with the names ScalingName gives, so what is written reads back. A new scaling has
    // to join this list as well as that switch.
    for (const Scaling s : {Scaling::Sharp, Scaling::Integer, Scaling::Nearest}) {
        if (name == ScalingName(s)) return s;
    }
    return std::nullopt;
}

const char* ScalingName(Scaling scaling) {
    switch (scaling) {
        case Scaling::Sharp: return "sharp";
        case Scaling::Integer: return "integer";
        case Scaling::Nearest: return "nearest";
    }
    return "sharp";
}

std::optional<bool> TruthFrom(std::string_view text) {
    const std::string word = Lower(text);
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return std::nullopt;
}

const SettingField* FindSetting(std::string_view section, std::string_view name) {
    for (const SettingField& field : kSettingFields) {
        // The match is exact, case included, so "Width" is not found. The pointer leads into
        // kSettingFields itself, which lets Take work out the field's index from it.
        if (field.section == section && field.name == name) return &field;
    }
    return nullptr;
}

// The text returned is the value respelled: "007" becomes "7" and "ON" becomes "true". Numbers are
// dealt with first, so the default case at the end is reached by flight keys alone.
CheckedValue CheckValue(const SettingField& field, const std::string& value) {
    const std::string name(field.name);
    if (const auto limits = NumberLimits(field.kind)) {
        const auto number = WholeNumber(value, limits->low, limits->high);
        if (!number) {
            return {{},
                    name + " must be a whole number from " + std::to_string(limits->low) + " to " +
                        std::to_string(limits->high)};
        }
        return {std::to_string(*number), {}};
    }
    switch (field.kind) {
        case Kind::Fullscreen:
        case Kind::Vsync:
        case Kind::PauseWhenHidden: {
            const auto truth = TruthFrom(value);
            if (!truth) return {{}, name + " must be true or false"};
            return {*truth ? "true" : "false", {}};
        }
        case Kind::Scaling: {
            const auto scaling = ScalingFrom(value);
            if (!scaling) return {{}, "scaling must be sharp, integer or nearest"};
            return {ScalingName(*scaling), {}};
        }
        case Kind::WatchVars: {
            const WatchedNames watched = ReadWatchList(value);
            if (!watched.problem.empty()) return {{}, watched.problem};
            return {WatchListText(watched.names), {}};
        }
        default: return CheckKey(name, value);
    }
}

std::optional<std::string> SettingText(const SettingField& field, const WindowSettings& s) {
    // Width and height are written both or not at all, because RefuseAcross turns away one without
    // the other.
    const bool sized = s.width > 0 && s.height > 0;
    if ((field.kind == Kind::Width || field.kind == Kind::Height) && !sized) return std::nullopt;
    if ((field.kind == Kind::X || field.kind == Kind::Y) && !s.position) return std::nullopt;
    // Mended: a window the player made smaller than the least size the file takes (a window
    // manager may allow it) was saved as it was, and the next start refused the file.
    if (const auto limits = NumberLimits(field.kind))
        return std::to_string(std::clamp(NumberIn(field.kind, s), limits->low, limits->high));
    switch (field.kind) {
        case Kind::Fullscreen: return s.fullscreen ? "true" : "false";
        case Kind::Vsync: return s.vsync ? "true" : "false";
        case Kind::PauseWhenHidden: return s.pauseWhenHidden ? "true" : "false";
        case Kind::Scaling: return ScalingName(s.scaling);
        case Kind::WatchVars:
            if (s.watchVars.empty()) return std::nullopt;
            return s.watchVars;
        default: break;
    }
    const std::string& key = s.keys[field.key];
    // The key is checked again before writing, so a name that reading would refuse is left out and
    // the default key applies at the next start.
    if (key.empty() || !CheckKey(std::string(field.name), key).problem.empty()) return std::nullopt;
    return key;
}

std::string SettingLine(const SettingField& field, const std::string& text) {
    return std::string(field.name) + (!text.empty() && text[0] == ';' ? " =" : " = ") + text;
}

std::string SettingsFields::Take(std::string_view section, std::string_view name, const std::string& value, int line) {
    const SettingField* field = FindSetting(section, name);
    if (!field) return "no setting '" + std::string(name) + "' in [" + std::string(section) + "]";
    const CheckedValue checked = CheckValue(*field, value);
    if (!checked.problem.empty()) return checked.problem;
    Assign(*field, checked.text, settings_, position_);
    // Noted only after the value was stored, so a refused line leaves an earlier good value and
    // its line number alone; of several good lines for one setting the last counts. Lines must be
    // numbered from 1, since 0 stands for no line.
    lineOf_[static_cast<size_t>(field - kSettingFields.data())] = line;
    return {};
}

void SettingsFields::Refuse(size_t field, const std::string& why, std::vector<RefusedLine>& refused) {
    refused.push_back({lineOf_[field], why});
    // Cleared after its number went into the report, so the setting counts as never given. X and y
    // need no reset below: settings() ignores position_ unless both have a line.
    lineOf_[field] = 0;
    WindowSettings defaults;
    if (field == kWidth) settings_.width = defaults.width;
    if (field == kHeight) settings_.height = defaults.height;
    if (field >= kFirstKey) settings_.keys[field - kFirstKey].clear();
}

void SettingsFields::RefuseAlone(size_t field, size_t partner, const std::string& why,
                                 std::vector<RefusedLine>& refused) {
    if (lineOf_[field] && !lineOf_[partner]) Refuse(field, why, refused);
}

std::vector<RefusedLine> SettingsFields::RefuseAcross() {
    std::vector<RefusedLine> refused;
    RefuseAlone(kWidth, kHeight, "width and height come together", refused);
    RefuseAlone(kHeight, kWidth, "width and height come together", refused);
    RefuseAlone(kX, kY, "x and y come together", refused);
    RefuseAlone(kY, kX, "x and y come together", refused);
    // A key not moved counts under its own name, so a key moved onto it is caught too; of two
    // lines that name one key, the later goes, and a key it sends back home may clash anew.
    const auto name = [this](size_t i) -> std::string {
        return settings_.keys[i].empty() ? kFlightKeys[i].defaultKey : settings_.keys[i];
    };
    for (bool clashed = true; clashed;) {
        clashed = false;
        for (size_t i = 0; i < kFlightKeys.size() && !clashed; ++i) {
            for (size_t j = i + 1; j < kFlightKeys.size() && !clashed; ++j) {
                if (name(i) != name(j)) continue;
                const size_t later = lineOf_[kFirstKey + i] > lineOf_[kFirstKey + j] ? kFirstKey + i : kFirstKey + j;
                const std::string both = std::string(kFlightKeys[i].setting) + " and " + kFlightKeys[j].setting;
                Refuse(later, name(i) + " is the key of both " + both, refused);
                clashed = true;
            }
        }
    }
    return refused;
}

WindowSettings SettingsFields::settings() const {
    WindowSettings s = settings_;
    // A position is handed out only when the x and y lines both still stand; otherwise it stays as
    // WindowSettings starts it.
    if (lineOf_[kX] && lineOf_[kY]) s.position = position_;
    return s;
}

}  // namespace vyrex
