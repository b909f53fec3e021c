// The game's frames on the browser's refreshes: a fixed number a second, each run at the refresh nearest its time.
#pragma once
#include <cstdint>

namespace vyrex {

// The page runs a frame only inside an animation frame and draws it there, so each frame is
// shown for a whole number of the display's refreshes. Frames keep to a fixed grid, as the
// window's flips do: a refresh runs the frame whose time lies nearer to it than to the next
// refresh, and a display slower than the grid runs two at one refresh now and then, unless the
// game fell so far behind (a tab left in the background) that catching up would show as a burst
// of speed: then the grid starts afresh. Times are the browser's milliseconds.
class RefreshPacer {
public:
    explicit RefreshPacer(int fps);

    // The game's first frame runs at the refresh of refreshMs; the grid starts there.
    void Start(double refreshMs);
    // Whether the game's next frame runs at the refresh of refreshMs, which is the refresh its
    // last frame ran at or a later one.
    bool NextFrameAt(double refreshMs);
    // Whether the game's next frame is due by nowMs, a hidden tab's tick, which shows nothing: the
    // frames due since the last one run one after another, however many, up to a few seconds of
    // them (past that the browser froze the tab), past which the grid starts afresh.
    bool NextFrameBy(double nowMs);
    // The time on the grid of the frame the last call let run.
    double dueMs() const { return Due(frames_); }

    // The display's refresh interval as measured so far; the grid's period before the first two.
    double refreshIntervalMs() const { return intervalMs_; }

private:
    double Due(uint64_t frame) const;
    void Restart(double atMs);
    // Runs the next frame now, starting the grid afresh when it is more than maxLagFrames behind.
    bool RunNext(double nowMs, double maxLagFrames);
    void NoteRefresh(double refreshMs);

    double periodMs_;
    double intervalMs_;
    double hiddenLagFrames_;
    bool started_ = false;
    double originMs_ = 0;
    uint64_t frames_ = 0;
    bool measured_ = false;
    bool seenRefresh_ = false;
    double lastRefreshMs_ = 0;
};

}  // namespace vyrex
