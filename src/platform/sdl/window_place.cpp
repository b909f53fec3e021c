// Where the window is: its windowed size and place, its display, and whether it fills the screen.
#include "platform/sdl/window_place.h"

namespace vyrex {

WindowSettings SettingsAtExit(WindowSettings started, const WindowPlace& asked, const WindowPlace& now) {
    if (now.width != asked.width || now.height != asked.height) {
        started.width = now.width;
        started.height = now.height;
    }
    if (now.position != asked.position) started.position = now.position;
    if (now.display != asked.display) started.display = now.display;
    if (now.fullscreen != asked.fullscreen) started.fullscreen = now.fullscreen;
    return started;
}

}  // namespace vyrex
