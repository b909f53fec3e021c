// What the player chose for the window program: window, pacing, gamepad and flight keys.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/picture_fit.h"

namespace vyrex {

// The ten keys the game polls in flight, in the order it tests them.
struct FlightKey {
    const char* setting;  // its name in the settings file
    uint8_t code;  // the game's own set-1 scan code
    const char* defaultKey;  // SDL's name of the key the game was made for
};

inline constexpr std::array<FlightKey, 10> kFlightKeys = {{
    {"console", 0x29, "`"},
    {"screenshot", 0x44, "F10"},
    {"left", 0x4B, "Left"},
    {"right", 0x4D, "Right"},
    {"quit", 0x01, "Escape"},
    {"grid", 0x22, "G"},
    {"dive", 0x48, "Up"},
    {"climb", 0x50, "Down"},
    {"thrust", 0x1E, "A"},
    {"brake", 0x2C, "Z"},
}};

// The game's code of the flight key of that setting name; 0 for none.
constexpr uint8_t FlightCode(std::string_view setting) {
    for (const FlightKey& key : kFlightKeys) {
        if (setting == key.setting) return key.code;
    }
    return 0;
}

// SDL key names, one for each entry of kFlightKeys; "" for a key the player has not moved, which
// stays where the game had it: at its place on the PC keyboard, whatever the layout prints on it.
using FlightKeyNames = std::array<std::string, kFlightKeys.size()>;

inline FlightKeyNames DefaultFlightKeys() { return {}; }

inline constexpr int kScreenW = 800, kScreenH = 600;  // the game's own screen
inline constexpr int kMinWindowW = 320, kMinWindowH = 240, kMaxWindowSide = 16384;
inline constexpr int kMaxDisplay = 63;
inline constexpr int kMaxWindowPosition = 100000;
inline constexpr int kDefaultFps = 60, kMinFps = 1, kMaxFps = 1000;
inline constexpr int kDefaultDeadZone = 25, kMaxDeadZone = 95;  // percent of a stick's or trigger's travel

struct WindowPosition {
    int x = 0, y = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct WindowSettings {
    int width = 0, height = 0;  // 0 x 0: the largest whole multiple of 800 x 600 that has room
    std::optional<WindowPosition> position;  // none: centred on its display
    int display = 0;
    bool fullscreen = false;
    Scaling scaling = Scaling::Sharp;
    int fps = kDefaultFps;
    bool vsync = true;
    bool pauseWhenHidden = false;  // the flight waits while the window is minimised or hidden
    int deadZone = kDefaultDeadZone;
    FlightKeyNames keys = DefaultFlightKeys();
    bool operator==(const WindowSettings&) const = default;
};

}  // namespace vyrex
