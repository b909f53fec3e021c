// The game's frames on the browser's refreshes: a fixed number a second, each run at the refresh nearest its time.
#include "platform/web/refresh_pacer.h"

#include <algorithm>

namespace vyrex {

namespace {

// As the window's grid: a game further behind than this starts its grid afresh.
constexpr double kMaxLagFrames = 4;
// Each new interval moves the measured one by this share, so one late refresh hardly moves it.
constexpr double kIntervalWeight = 0.1;
// A hidden tab's ticks come a second apart and may come late: a few of them may be missed.
constexpr double kHiddenLagSeconds = 5;

}  // namespace

RefreshPacer::RefreshPacer(int fps)
    : periodMs_(1000.0 / std::max(fps, 1)),
      intervalMs_(periodMs_),
      hiddenLagFrames_(kHiddenLagSeconds * std::max(fps, 1)) {}

double RefreshPacer::Due(uint64_t frame) const { return originMs_ + static_cast<double>(frame) * periodMs_; }

void RefreshPacer::NoteRefresh(double refreshMs) {
    if (seenRefresh_ && refreshMs > lastRefreshMs_) {
        const double interval = refreshMs - lastRefreshMs_;
        // A gap of several refreshes (a slow frame, a hidden tab) says nothing of the display.
        if (interval < 2 * intervalMs_) {
            intervalMs_ = measured_ ? intervalMs_ + (interval - intervalMs_) * kIntervalWeight : interval;
            measured_ = true;
        }
    }
    seenRefresh_ = true;
    lastRefreshMs_ = std::max(lastRefreshMs_, refreshMs);
}

void RefreshPacer::Start(double refreshMs) {
    NoteRefresh(refreshMs);
    Restart(refreshMs);
}

void RefreshPacer::Restart(double atMs) {
    started_ = true;
    originMs_ = atMs;
    frames_ = 0;
}

bool RefreshPacer::NextFrameAt(double refreshMs) {
    if (!started_) {
        Start(refreshMs);
        return true;
    }
    NoteRefresh(refreshMs);
    // Half a refresh either way: the frame goes to the refresh nearest its time, and a refresh a
    // little early or late does not move it to the next one.
    if (refreshMs + std::min(intervalMs_, periodMs_) / 2 < Due(frames_ + 1)) return false;
    return RunNext(refreshMs, kMaxLagFrames);
}

// Decided: a hidden tab's frames are computed, not skipped, so a flight keeps flying there at its
// rate; the browser wakes the page once a second and the frames due meanwhile run at once.
bool RefreshPacer::NextFrameBy(double nowMs) {
    if (!started_) {
        Restart(nowMs);
        return true;
    }
    // A tick says nothing of the display's refreshes, so the measured interval is left alone.
    if (nowMs < Due(frames_ + 1)) return false;
    return RunNext(nowMs, hiddenLagFrames_);
}

bool RefreshPacer::RunNext(double nowMs, double maxLagFrames) {
    if (nowMs - Due(frames_ + 1) > maxLagFrames * periodMs_) {
        Restart(nowMs);
        return true;
    }
    ++frames_;
    return true;
}

}  // namespace vyrex
