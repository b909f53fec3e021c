// Paces the game's page flips to its own fixed rate and picks the pages that go to the display.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/frame_schedule.h"

namespace vyrex {

// Which finished pages go to the display, so a present never holds the game back: after a present
// that outlasted a frame, none while the game is behind its grid, since a present then would only
// put it further behind, nor until as long again has passed, so the game has the time to catch
// up; otherwise every page, unless the display refreshes more slowly than the game flips;
// then the newest page before each refresh, reckoned from the last present, which vsync ends at a
// refresh.
class PresentGate {
public:
    // refreshHz <= 0 means unknown, taken as the 60 of most displays: SDL knows no rate for some,
    // Xvfb among them, whose presents still wait for a refresh of their own.
    PresentGate(uint64_t ticksPerSecond, int refreshHz, int fps, bool vsync);

    // A page drawn in drawTicks finished at now; the next is due to begin at nextStart, or at
    // once when the game is behind.
    bool ShouldPresent(uint64_t now, uint64_t nextStart, uint64_t drawTicks, bool behind) const;
    // A present returned at now, having taken cost from the page's end.
    void Presented(uint64_t now, uint64_t cost);

private:
    uint64_t framePeriod_ = 1;
    uint64_t lastCost_ = 0;
    bool everyPage_ = true;
    uint64_t refreshPeriod_ = 1;
    std::optional<uint64_t> lastRefresh_;
};

class FramePacer {
public:
    // refreshHz <= 0 means unknown.
    FramePacer(int fps, int refreshHz, bool vsync);
    // At a flip: whether this page is to be presented.
    bool PresentThisPage();
    // After the page was presented or not: waits until the game may go on to its next frame. While
    // nobody sees the window, a few frames go on one after another at each wake.
    void WaitForNextFrame(bool presented, bool unseen);
    // How long ago, in whole milliseconds, the frame now running was due on the grid.
    uint64_t LateMilliseconds() const;

private:
    FrameSchedule schedule_;
    PresentGate gate_;
    uint64_t frameStart_ = 0;
    uint64_t pageEnd_ = 0;
    uint64_t next_ = 0;
};

}  // namespace vyrex
