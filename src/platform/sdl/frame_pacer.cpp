// Paces the game's page flips to its own fixed rate and picks the pages that go to the display.
#include "platform/sdl/frame_pacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace vyrex {

namespace {

constexpr int kUsualRefreshHz = 60;
// Frames run at one wake while the window is unseen: the first of them two frames late, well
// inside the four a game may fall behind its grid before the grid starts afresh.
constexpr uint64_t kUnseenBurst = 3;

}  // namespace

PresentGate::PresentGate(uint64_t ticksPerSecond, int refreshHz, int fps, bool vsync)
    : framePeriod_(ticksPerSecond / static_cast<uint64_t>(fps > 0 ? fps : 1)) {
    const int refresh = refreshHz > 0 ? refreshHz : kUsualRefreshHz;
    everyPage_ = !vsync || refresh >= fps;
    if (!everyPage_) refreshPeriod_ = ticksPerSecond / static_cast<uint64_t>(refresh);
}

bool PresentGate::ShouldPresent(uint64_t now, uint64_t nextStart, uint64_t drawTicks, bool behind) const {
    // Decided: a present that outlasts its frame costs pictures, never game frames: the frames
    // that catch up on it go undrawn, and so does every page until as long again has passed. A
    // game slow by its own frames still shows every page.
    const bool resting = lastRefresh_ && now >= *lastRefresh_ && now - *lastRefresh_ < lastCost_;
    if (lastCost_ > framePeriod_ && (behind || resting)) return false;
    if (everyPage_ || !lastRefresh_ || now < *lastRefresh_) return true;
    const uint64_t nextRefresh = *lastRefresh_ + ((now - *lastRefresh_) / refreshPeriod_ + 1) * refreshPeriod_;
    // Decided: present only when the next page would come too late for that refresh: then this
    // page is the newest it can show, and the wait for it is short.
    return nextStart + drawTicks >= nextRefresh;
}

void PresentGate::Presented(uint64_t now, uint64_t cost) {
    lastRefresh_ = now;
    lastCost_ = cost;
}

// Decided: vsync reaches only the gate, which pages are shown, never the schedule of the game's flips.
FramePacer::FramePacer(int fps, int refreshHz, bool vsync)
    : schedule_(SDL_GetPerformanceFrequency(), fps), gate_(SDL_GetPerformanceFrequency(), refreshHz, fps, vsync) {}

bool FramePacer::PresentThisPage() {
    const uint64_t now = SDL_GetPerformanceCounter();
    pageEnd_ = now;
    next_ = schedule_.NextStart(now);
    return gate_.ShouldPresent(now, next_, frameStart_ ? now - frameStart_ : 0, schedule_.behind());
}

void FramePacer::WaitForNextFrame(bool presented, bool unseen) {
    if (presented) {
        const uint64_t now = SDL_GetPerformanceCounter();
        gate_.Presented(now, now - pageEnd_);
    }
    // Decided: a window nobody sees runs its frames a few at a wake, each read at its own place on
    // the grid, since waking for every frame costs an unseen window about as much as its frames.
    uint64_t wakeAt = next_;
    if (unseen && !schedule_.behind()) wakeAt += (kUnseenBurst - 1) * schedule_.period();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    while (true) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= wakeAt) {
            frameStart_ = now;
            return;
        }
        // One sleep to the very tick, not whole milliseconds and a spin: the kernel wakes us within
        // a few microseconds of it, and a spin costs a minimised window more than its frames do.
        const uint64_t ticks = wakeAt - now;
        std::this_thread::sleep_for(std::chrono::nanoseconds(ticks / frequency * 1'000'000'000 +
                                                             ticks % frequency * 1'000'000'000 / frequency));
    }
}

uint64_t FramePacer::LateMilliseconds() const {
    const uint64_t now = SDL_GetPerformanceCounter(), due = schedule_.due();
    return now > due ? (now - due) * 1000 / SDL_GetPerformanceFrequency() : 0;
}

}  // namespace vyrex
