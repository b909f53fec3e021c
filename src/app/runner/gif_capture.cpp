// An animated GIF of every page shown between its start and its end, timed by the clock.
#include "app/runner/gif_capture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// Browsers show a frame of less than two hundredths of a second for a tenth, so pages shown
// closer together than that share one frame, and the newest of them is the one kept.
constexpr int64_t kShortestDelay = 2;
// The longest delay a frame can hold; a longer still picture is cut to it.
constexpr int64_t kLongestDelay = 65535;

bool SameRow(const PagePicture& a, const PagePicture& b, int y) {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(a.width);
    return std::memcmp(a.pixels.data() + at, b.pixels.data() + at, static_cast<size_t>(a.width)) == 0;
}

}  // namespace

GifCapture::GifCapture(const std::string& path, double startSeconds, Placing placing, Reach reach)
    : stream_(path, placing, reach), startSeconds_(startSeconds) {}

// Counted from the start rather than frame by frame, so the delays add up to the clock's time.
int64_t GifCapture::Hundredths(double seconds) const {
    return static_cast<int64_t>(std::nearbyint((seconds - startSeconds_) * 100.0));
}

void GifCapture::Show(const PagePicture& page, double seconds) {
    if (pending_ && page == *pending_) return;
    if (pending_ && (page.width != pending_->width || page.height != pending_->height))
        throw RuntimeFault("Cannot write " + stream_.path(), "the shown page changed its size");
    const int64_t start = Hundredths(seconds);
    if (pending_ && start - pendingStart_ < kShortestDelay) {
        *pending_ = page;
        return;
    }
    if (pending_) WritePending(start - pendingStart_);
    pending_ = page;
    pendingStart_ = start;
}

std::string GifCapture::Finish(double seconds) {
    // A file needs a frame: with nothing shown, the screen was black all along.
    if (!pending_ && !written_) {
        pending_ = PagePicture{kPageWidth, kPageHeight, std::vector<uint8_t>(size_t{kPageWidth} * kPageHeight, 0), {}};
        pendingStart_ = 0;
    }
    if (pending_) WritePending(std::max(kShortestDelay, Hundredths(seconds) - pendingStart_));
    return stream_.Finish();
}

void GifCapture::WritePending(int64_t delay) {
    const PagePicture& page = *pending_;
    PictureRect rect{0, 0, page.width, page.height};
    if (!written_) {
        global_ = page.colours;
        stream_.PutScreen(page.width, page.height, global_);
    } else if (page.colours == written_->colours) {
        rect = ChangedRect(page);
    }
    // A new table shows every pixel in its new colours, so such a frame is always whole.
    stream_.PutFrame(page, rect, page.colours != global_, static_cast<uint16_t>(std::min(delay, kLongestDelay)));
    written_ = std::move(*pending_);
    pending_.reset();
}

// The smallest rectangle that holds every pixel changed since the last frame; one pixel,
// unchanged, when none changed (a page shown again after another one shared its frame).
PictureRect GifCapture::ChangedRect(const PagePicture& page) const {
    const PagePicture& before = *written_;
    int top = 0, bottom = page.height - 1;
    while (top < page.height && SameRow(page, before, top)) ++top;
    if (top == page.height) return {0, 0, 1, 1};
    while (SameRow(page, before, bottom)) --bottom;
    int left = page.width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* now = page.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(page.width);
        const uint8_t* was = before.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(page.width);
        for (int x = 0; x < left; ++x)
            if (now[x] != was[x]) left = x;
        for (int x = page.width - 1; x > right; --x)
            if (now[x] != was[x]) right = x;
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace vyrex
