// The window program's pictures: F12 a PNG of the shown page, Shift+F12 an animated GIF, in a folder of their own.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/runner/gif_capture.h"
#include "app/runner/page_picture.h"
#include "platform/sdl/capture_keys.h"

namespace vyrex {

// Each picture is named by the local date and time and never written over another one. What is
// written is told on out, what cannot be on err; either way the game goes on.
class WindowCaptures {
public:
    WindowCaptures(std::string folder, std::ostream& out, std::ostream& err);

    // At every flip, with the page now on show and the clock's reading.
    void AtFlip(const FrameView& shown, double seconds, const CaptureRequests& asked);
    // The session is over: an animation still open is finished.
    void Finish(double seconds);
    bool animating() const { return animation_ != nullptr; }

private:
    void TakePicture(const PagePicture& page);
    void StartAnimation(const PagePicture& page, double seconds);
    void FinishAnimation(double seconds);
    void ShowInAnimation(const PagePicture& page, double seconds);
    std::string NewName(const std::string& extension) const;
    void Failed(const std::string& what, const std::string& why) const;

    std::string folder_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<GifCapture> animation_;
};

}  // namespace vyrex
