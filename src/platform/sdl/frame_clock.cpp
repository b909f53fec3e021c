// The game's clock: milliseconds since start-up, held still from one page flip to the next.
#include "platform/sdl/frame_clock.h"

#include <SDL.h>

namespace vyrex {

FrameClock::FrameClock() : startTicks_(SDL_GetTicks64()) {}

double FrameClock::Advance() {
    // Decided: whole milliseconds, never backwards, read at a flip or a key wait, so a frame sees one time.
    const double now = static_cast<double>(SDL_GetTicks64() - startTicks_) / 1000.0;
    if (now > reading_) reading_ = now;
    return reading_;
}

}  // namespace vyrex
