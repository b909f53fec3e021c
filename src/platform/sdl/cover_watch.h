// Whether other windows cover the game's window wholly, as its X server tells: the visibility events it is asked for.
#pragma once
#include <SDL.h>

#include <optional>

namespace vyrex {

// SDL 2.26 has no event for a window covered by others; X11 does, once a client asks for it.
class CoverWatch {
public:
    // Asks the window's X server to tell when the window is covered wholly and when it is in view
    // again, besides all SDL asked for; on another video driver nothing is asked or told.
    explicit CoverWatch(SDL_Window* window);
    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;

    bool watching() const { return xWindow_ != 0; }
    // What one of SDL's system events says of the window: true, wholly covered now; false, some
    // of it in view; none, when it tells neither.
    std::optional<bool> Covered(const SDL_SysWMmsg& message) const;

private:
    unsigned long xWindow_ = 0;  // X's id of the window, 0 while nothing is watched
};

}  // namespace vyrex
