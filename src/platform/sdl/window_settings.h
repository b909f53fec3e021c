// What the player chose for the window program: window, pacing, gamepad, flight keys and the watch.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/flight_keys.h"
#include "platform/gamepad_keys.h"
#include "platform/sdl/picture_fit.h"

namespace vyrex {

// SDL key names, one for each entry of kFlightKeys; "" for a key the player has not moved, which
// stays where the game had it: at its place on the PC keyboard, whatever the layout prints on it.
using FlightKeyNames = std::array<std::string, kFlightKeys.size()>;

inline FlightKeyNames DefaultFlightKeys() { return {}; }

inline constexpr int kScreenW = 800, kScreenH = 600;  // the game's own screen
inline constexpr int kMinWindowW = 320, kMinWindowH = 240, kMaxWindowSide = 16384;
inline constexpr int kMaxDisplay = 63;
inline constexpr int kMaxWindowPosition = 100000;
inline constexpr int kDefaultFps = 60, kMinFps = 1, kMaxFps = 1000;
inline constexpr int kMaxDeadZone = 95;  // percent of a stick's or trigger's travel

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
    // The console variables the watch shows, comma-separated ("speed!,theta!"); "" for none.
    std::string watchVars;
    bool operator==(const WindowSettings&) const = default;
};

}  // namespace vyrex
