// vyrex --play's window as the tests watch it: every page it shows and when, beside the pages a headless replay gives.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_playback_host.h"

namespace vyrex {

using Pixels = std::vector<uint32_t>;
using Clock = std::chrono::steady_clock;

// A playback window that keeps every picture it shows and when, and may act at a flip.
class WatchedPlayback : public SdlPlayback {
public:
    explicit WatchedPlayback(bool asFastAsItCan, const WindowSettings& settings = {})
        : SdlPlayback(asFastAsItCan, settings) {}
    // A page skipped on the way to a seek is not shown, and is not kept.
    void Flip(const FrameView& page) override {
        SdlPlayback::Flip(page);
        if (skipping()) return;
        shown.push_back(shownPixels());
        shownAt.push_back(std::chrono::duration<double>(Clock::now() - created).count());
        if (atFlip) atFlip(shown.size());
    }
    Clock::time_point created = Clock::now();
    std::vector<Pixels> shown;
    std::vector<double> shownAt;  // seconds after the window was made
    std::function<void(size_t flips)> atFlip;
};

// The script run by vyrex-headless with a shot after every frame: its pages, through the
// colour table as the window shows them.
std::vector<Pixels> HeadlessPages(const std::string& script);

}  // namespace vyrex
