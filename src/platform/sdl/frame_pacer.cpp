// Keeps the page flips at the display's rate where the renderer does not wait for the display.
#include "platform/sdl/frame_pacer.h"

#include <SDL.h>

namespace {

constexpr int kDefaultHz = 60;
constexpr int kProbeFrames = 30;

}  // namespace

FramePacer::FramePacer(int refreshHz, bool rendererSyncs)
    : period_(SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refreshHz > 0 ? refreshHz : kDefaultHz)),
      pacing_(!rendererSyncs) {}

void FramePacer::AfterPresent() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (!pacing_) {
        // A renderer may promise to sync and not do it (a virtual display, a driver setting):
        // when the first flips come at well over twice the rate, the pacer takes over.
        if (probed_ == 0) probeStart_ = now;
        if (++probed_ == kProbeFrames + 1 && now - probeStart_ < period_ * kProbeFrames / 2) pacing_ = true;
        if (!pacing_) return;
    }
    if (deadline_ == 0 || now > deadline_ + period_) deadline_ = now;  // first flip, or fell behind
    deadline_ += period_;
    while (true) {
        const uint64_t current = SDL_GetPerformanceCounter();
        if (current >= deadline_) break;
        const uint64_t ms = (deadline_ - current) * 1000 / SDL_GetPerformanceFrequency();
        SDL_Delay(ms > 1 ? static_cast<uint32_t>(ms - 1) : 0);
    }
}
