// The window program's setting values as text, as the options and the settings file take them.
#include "app/window/setting_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vyrex {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<WindowSize> WindowSizeFrom(std::string_view text) {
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

}  // namespace vyrex
