// Where the window is: its windowed size and place, its display, and whether it fills the screen.
#pragma once
#include "platform/sdl/window_settings.h"

namespace vyrex {

struct WindowPlace {
    int width = 0, height = 0;  // in window points
    WindowPosition position;
    int display = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// The settings to remember: those the run started with, and of the window only what the
// player changed since it was placed where it was asked to be.
WindowSettings SettingsAtExit(WindowSettings started, const WindowPlace& asked, const WindowPlace& now);

}  // namespace vyrex
