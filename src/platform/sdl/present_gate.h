// Which finished pages go to the display, so a vsync'd present never holds the game to a slower display.
#pragma once
#include <cstdint>
#include <optional>

namespace vyrex {

// Every page, unless the display refreshes more slowly than the game flips; then the newest
// page before each refresh, reckoned from the last present, which vsync ends at a refresh.
class PresentGate {
public:
    // refreshHz <= 0 means unknown, taken as the 60 of most displays: SDL knows no rate for some,
    // Xvfb among them, whose presents still wait for a refresh of their own.
    PresentGate(uint64_t ticksPerSecond, int refreshHz, int fps, bool vsync);

    // A page drawn in drawTicks finished at now; the next is due to begin at nextStart.
    bool ShouldPresent(uint64_t now, uint64_t nextStart, uint64_t drawTicks) const;
    // A present returned at now.
    void Presented(uint64_t now) { lastRefresh_ = now; }

private:
    bool everyPage_ = true;
    uint64_t refreshPeriod_ = 1;
    std::optional<uint64_t> lastRefresh_;
};

}  // namespace vyrex
