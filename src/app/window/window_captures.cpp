// The window program's pictures: F12 a PNG of the shown page, Shift+F12 an animated GIF, in a folder of their own.
#include "app/window/window_captures.h"

#include <ctime>
#include <filesystem>
#include <ostream>
#include <utility>

#include "app/runner/png_picture.h"
#include "fault/runtime_fault.h"
#include "files/staged_file.h"

namespace vyrex {

WindowCaptures::WindowCaptures(std::string folder, std::ostream& out, std::ostream& err)
    : folder_(std::move(folder)), out_(out), err_(err) {}

// The page is copied only when a picture wants it, so plain frames cost nothing.
void WindowCaptures::AtFlip(const FrameView& shown, double seconds, const CaptureRequests& asked) {
    if (!asked.picture && !asked.animation && !animation_) return;
    const PagePicture page = ShownPage(shown);
    // Decided: the page of the flip the key came at; a second Shift+F12 ends the animation without it.
    if (asked.picture) TakePicture(page);
    if (asked.animation && animation_) FinishAnimation(seconds);
    else if (asked.animation) StartAnimation(page, seconds);
    else if (animation_) ShowInAnimation(page, seconds);
}

void WindowCaptures::Finish(double seconds) {
    if (animation_) FinishAnimation(seconds);
}

void WindowCaptures::TakePicture(const PagePicture& page) {
    const std::string name = NewName(".png");
    try {
        // Mended: the pictures go only beneath the play folder, even where screenshots/ is a link.
        StagedFile file(name, Placing::NeverOverwrite, Staging::UnnamedWherePossible, Reach::WorkingFolder);
        file.Append(PngBytes(page));
        out_ << "vyrex: wrote " << file.Place() << "\n";
    } catch (const RuntimeFault& fault) {
        Failed(fault.what(), fault.detail);
    }
}

void WindowCaptures::StartAnimation(const PagePicture& page, double seconds) {
    try {
        animation_ =
            std::make_unique<GifCapture>(NewName(".gif"), seconds, Placing::NeverOverwrite, Reach::WorkingFolder);
        animation_->Show(page, seconds);
        out_ << "vyrex: capturing an animation until Shift+F12\n";
    } catch (const RuntimeFault& fault) {
        animation_.reset();
        Failed(fault.what(), fault.detail);
    }
}

void WindowCaptures::ShowInAnimation(const PagePicture& page, double seconds) {
    try {
        animation_->Show(page, seconds);
    } catch (const RuntimeFault& fault) {
        animation_.reset();
        Failed(fault.what(), fault.detail);
    }
}

void WindowCaptures::FinishAnimation(double seconds) {
    try {
        out_ << "vyrex: wrote " << animation_->Finish(seconds) << "\n";
    } catch (const RuntimeFault& fault) {
        Failed(fault.what(), fault.detail);
    }
    animation_.reset();
}

// Decided: the folder is made when first needed; when it cannot be, writing the picture says why.
std::string WindowCaptures::NewName(const std::string& extension) const {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return folder_ + "/vyrex-" + stamp + extension;
}

// Decided: a picture that cannot be written is reported, and the game goes on.
void WindowCaptures::Failed(const std::string& what, const std::string& why) const {
    err_ << "vyrex: " << what << (why.empty() ? "" : ": " + why) << "\n";
}

}  // namespace vyrex
