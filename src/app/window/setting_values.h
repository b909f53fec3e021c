// The window program's setting values as text, as the options and the settings file take them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace vyrex
