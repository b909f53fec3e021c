// An animated GIF of every page shown between its start and its end, timed by the clock.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/runner/gif_stream.h"
#include "app/runner/page_picture.h"

namespace vyrex {

// A page that did not change is not stored again: the page before it stays on show longer.
// The table of a frame goes in the frame only when it is not the file's first one. Every
// failure throws RuntimeFault and gives the capture up, leaving the file's place as it was.
class GifCapture {
public:
    GifCapture(const std::string& path, double startSeconds, Placing placing = Placing::Replace,
               Reach reach = Reach::Anywhere);

    // page is on show from seconds on (seconds never below the last ones given).
    void Show(const PagePicture& page, double seconds);
    // The last page stays on show until seconds; the file is put in its place, whose name it gives.
    std::string Finish(double seconds);

private:
    int64_t Hundredths(double seconds) const;
    void WritePending(int64_t delay);
    PictureRect ChangedRect(const PagePicture& page) const;

    GifStream stream_;
    double startSeconds_;
    std::optional<PagePicture> pending_;  // the page on show, not yet written: its delay is unknown
    int64_t pendingStart_ = 0;
    std::optional<PagePicture> written_;  // what the file shows after its last frame
    ColourTable global_{};  // the file's first table
};

}  // namespace vyrex
