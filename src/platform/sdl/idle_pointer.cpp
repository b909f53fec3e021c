// The mouse pointer over the picture: hidden on the full screen, and in a window once it has rested a moment.
#include "platform/sdl/idle_pointer.h"

#include <SDL.h>

namespace vyrex {

void IdlePointer::Update(bool fullscreen, uint64_t nowMs) {
    const bool hide = Hidden(fullscreen, nowMs);
    if (set_ && hide == hidden_) return;
    SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    hidden_ = hide;
    set_ = true;
}

}  // namespace vyrex
