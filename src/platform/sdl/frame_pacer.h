// Keeps the page flips at the display's rate where the renderer does not wait for the display.
#pragma once
#include <cstdint>

class FramePacer {
public:
    // refreshHz <= 0 means unknown and is taken as 60.
    FramePacer(int refreshHz, bool rendererSyncs);
    // Called after each presentation; sleeps when the flips come faster than the display shows them.
    void AfterPresent();
    bool pacing() const { return pacing_; }

private:
    uint64_t period_;  // performance-counter ticks per refresh
    bool pacing_;
    uint64_t deadline_ = 0;
    uint64_t probeStart_ = 0;
    int probed_ = 0;
};
