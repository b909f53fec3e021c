// The settings file's names and values taken one at a time into WindowSettings, each checked.
#include "app/window/settings_fields.h"

#include <optional>

#include "app/window/setting_values.h"
#include "platform/sdl/key_names.h"

namespace vyrex {

namespace {

// Checks each name and value by section and stores what passes, answering with a complaint or with
// an empty string when the line was taken. Take hands window and key lines to their own methods,
// which write into settings_, while x and y wait in position_. Check compares what the lines left
// together, so it is to be called after the last Take. settings() then returns a copy with the
// position joined in.
std::string Range(const std::string& name, int low, int high) {
    return name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

// Takes a whole number into target; the complaint when it is none or out of range.
std::string Number(const std::string& name, const std::string& value, int low, int high, int& target) {
    const auto number = WholeNumber(value, low, high);
    if (!number) return Range(name, low, high);
    // Reached only with a number in range, so a refused value leaves the target as it was, be that
    // the default or an earlier line's value.
    target = *number;
    return {};
}

std::string Truth(const std::string& name, const std::string& value, bool& target) {
    const auto truth = TruthFrom(value);
    if (!truth) return name + " must be true or false";
    target = *truth;
    return {};
}

}  // namespace

std::string SettingsFields::Take(const std::string& section, const std::string& name, const std::string& value) {
    // The window and keys sections are passed on whole, and an unknown name in them gets its
    // complaint there. The last line answers for other sections and for other gamepad names.
    if (section == "window") return TakeWindow(name, value);
    if (section == "gamepad" && name == "dead_zone") return Number(name, value, 0, kMaxDeadZone, settings_.deadZone);
    if (section == "keys") return TakeKey(name, value);
    return "no setting '" + name + "' in [" + section + "]";
}

std::string SettingsFields::TakeWindow(const std::string& name, const std::string& value) {
    WindowSettings& s = settings_;
    // The flags go by the name alone, before the value is looked at, and stay up once raised. They
    // tell Check that a line for the setting came, not that its value was taken.
    widthSet_ = widthSet_ || name == "width";
    heightSet_ = heightSet_ || name == "height";
    xSet_ = xSet_ || name == "x";
    ySet_ = ySet_ || name == "y";
    if (name == "width") return Number(name, value, kMinWindowW, kMaxWindowSide, s.width);
    if (name == "height") return Number(name, value, kMinWindowH, kMaxWindowSide, s.height);
    if (name == "x") return Number(name, value, -kMaxWindowPosition, kMaxWindowPosition, position_.x);
    if (name == "y") return Number(name, value, -kMaxWindowPosition, kMaxWindowPosition, position_.y);
    if (name == "display") return Number(name, value, 0, kMaxDisplay, s.display);
    if (name == "fullscreen") return Truth(name, value, s.fullscreen);
    if (name == "vsync") return Truth(name, value, s.vsync);
    if (name == "fps") return Number(name, value, kMinFps, kMaxFps, s.fps);
    if (name == "scaling") {
        const auto scaling = ScalingFrom(value);
        if (!scaling) return "scaling must be sharp, integer or nearest";
        s.scaling = *scaling;
        return {};
    }
    return "no setting '" + name + "' in [window]";
}

std::string SettingsFields::TakeKey(const std::string& name, const std::string& value) {
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        if (name != kFlightKeys[i].setting) continue;
        if (value.empty()) return name + " names no key (a ; after a blank starts a comment: write " + name + " =;)";
        const auto key = CanonicalKeyName(value);
        if (!key) return "no key is named '" + value + "'";
        if (WindowKeepsKey(*key)) return *key + " is the window's own key for pictures";
        // Stores the spelling CanonicalKeyName returned, so that Check can find two actions on one
        // key by comparing strings.
        settings_.keys[i] = *key;
        return {};
    }
    return "no setting '" + name + "' in [keys]";
}

std::string SettingsFields::Check() const {
    // Unequal flags mean that one of the pair came without the other; neither or both is fine.
    // Between two Take calls a pair may be half read, which this would report as a mistake.
    if (widthSet_ != heightSet_) return "width and height come together";
    if (xSet_ != ySet_) return "x and y come together";
    // A key not moved counts under its own name, so a key moved onto it is caught too.
    const auto name = [this](size_t i) -> std::string {
        return settings_.keys[i].empty() ? kFlightKeys[i].defaultKey : settings_.keys[i];
    };
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        // Starting at i + 1 compares each pair once and no key with itself. If A's default is P
        // and B is moved to P, A counts as P here and the two are reported; only the first clash
        // found is returned.
        for (size_t j = i + 1; j < kFlightKeys.size(); ++j) {
            if (name(i) == name(j)) return name(i) + " is the key of both " + kFlightKeys[i].setting + " and " + kFlightKeys[j].setting;
        }
    }
    return {};
}

WindowSettings SettingsFields::settings() const {
    WindowSettings s = settings_;
    // Until both x and y have come, the position keeps the value WindowSettings starts with, so
    // half a position does not get out.
    if (xSet_ && ySet_) s.position = position_;
    return s;
}

}  // namespace vyrex
