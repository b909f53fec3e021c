// Where the window opens on the displays there are, and what of its place is remembered at the end.
#pragma once
#include <vector>

#include "platform/sdl/picture_fit.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// Where the window is: its windowed size and place, its display, and whether it fills the screen.
struct WindowPlace {
    int width = 0, height = 0;  // in window points
    WindowPosition position;
    int display = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// One display of the desktop, in the desktop's points.
struct DisplayArea {
    PixelRect bounds;
    PixelRect usable;  // less the panels and docks
};

// Where a window of these settings opens. A display that is no longer there gives the first; a
// size of 0 x 0 the largest whole multiple of 800 x 600 that leaves room; a size is held to
// what the display it opens on holds (less its panels); a remembered place is moved until the
// window lies wholly on the display that holds most of it, and a window with no place, or one on
// no display, is centred on the chosen display.
WindowPlace PlaceOnDisplays(const WindowSettings& settings, const std::vector<DisplayArea>& displays);
// The displays SDL knows, in its order.
std::vector<DisplayArea> Displays();

// The settings to remember: those the run started with, and of the window only what the
// player changed since it was placed where it was asked to be.
WindowSettings SettingsAtExit(WindowSettings started, const WindowPlace& asked, const WindowPlace& now);

}  // namespace vyrex
