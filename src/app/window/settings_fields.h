// The settings file's names and values taken one at a time into WindowSettings, each checked.
#pragma once
#include <string>

#include "platform/sdl/window_settings.h"

namespace vyrex {

class SettingsFields {
public:
    // One name = value line of a section; what is wrong with it, or "" when it was taken.
    std::string Take(const std::string& section, const std::string& name, const std::string& value);
    // What is wrong across lines (an x without its y, one key for two actions), or "".
    std::string Check() const;
    WindowSettings settings() const;

private:
    std::string TakeWindow(const std::string& name, const std::string& value);
    std::string TakeKey(const std::string& name, const std::string& value);

    WindowSettings settings_;
    bool widthSet_ = false, heightSet_ = false, xSet_ = false, ySet_ = false;
    WindowPosition position_;
};

}  // namespace vyrex
