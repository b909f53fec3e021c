// Which finished pages go to the display, so a vsync'd present never holds the game to a slower display.
#include "platform/sdl/present_gate.h"

namespace vyrex {

namespace {

constexpr int kUsualRefreshHz = 60;

}  // namespace

PresentGate::PresentGate(uint64_t ticksPerSecond, int refreshHz, int fps, bool vsync) {
    const int refresh = refreshHz > 0 ? refreshHz : kUsualRefreshHz;
    everyPage_ = !vsync || refresh >= fps;
    if (!everyPage_) refreshPeriod_ = ticksPerSecond / static_cast<uint64_t>(refresh);
}

bool PresentGate::ShouldPresent(uint64_t now, uint64_t nextStart, uint64_t drawTicks) const {
    if (everyPage_ || !lastRefresh_ || now < *lastRefresh_) return true;
    const uint64_t nextRefresh = *lastRefresh_ + ((now - *lastRefresh_) / refreshPeriod_ + 1) * refreshPeriod_;
    // Decided: present only when the next page would come too late for that refresh: then this
    // page is the newest it can show, and the wait for it is short.
    return nextStart + drawTicks >= nextRefresh;
}

}  // namespace vyrex
