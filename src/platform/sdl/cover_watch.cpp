// Whether other windows cover the game's window wholly, as its X server tells: the visibility events it is asked for.
#include "platform/sdl/cover_watch.h"

#include <SDL_syswm.h>

namespace vyrex {

// Decided: a window wholly covered by others draws nothing, as a minimised one does. Under a
// compositing window manager X tells every window that it is in full view, since each is drawn
// apart and put together later, so there the window keeps drawing, as it does on Wayland and on
// the other drivers, which tell nothing of it.
CoverWatch::CoverWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Window xWindow = info.info.x11.window;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, xWindow, &attributes) == 0) return;
    // Added to the mask SDL chose as it made the window, which its own events come by.
    XSelectInput(display, xWindow, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(display);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    xWindow_ = xWindow;
#else
    static_cast<void>(window);
#endif
}

std::optional<bool> CoverWatch::Covered(const SDL_SysWMmsg& message) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!watching() || message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.type != VisibilityNotify || event.xvisibility.window != xWindow_) return std::nullopt;
    return event.xvisibility.state == VisibilityFullyObscured;
#else
    static_cast<void>(message);
    return std::nullopt;
#endif
}

}  // namespace vyrex
