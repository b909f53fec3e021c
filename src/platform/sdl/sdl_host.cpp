// The SDL2 host: a real window, real keys and mouse, a clock, and an optional session recording.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include "platform/machine.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/page_pixels.h"
#include "platform/sdl/sdl_window.h"

namespace vyrex {

namespace {

constexpr uint32_t kTitleIntervalMs = 1000;
constexpr uint32_t kWaitSliceMs = 100;

}  // namespace

SdlHost::SdlHost(const WindowSettings& settings) {
    failure_ = StartVideo();
    if (!failure_.empty()) return;
    window_ = std::make_unique<SdlWindow>(settings);
    if (!window_->ok()) {
        failure_ = window_->error();
        return;
    }
    videoUp_ = true;
    pacer_ = std::make_unique<FramePacer>(settings.fps, window_->RefreshRate(), window_->RendererSyncs());
    input_ = std::make_unique<InputEvents>(*window_, settings);
    SDL_StartTextInput();
    titleTicks_ = SDL_GetTicks64();
    ShowTitle();
}

SdlHost::~SdlHost() {
    input_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::Show(const FrameView& picture) {
    if (!videoUp_) return;
    still_.Keep(picture);
    ConvertPage(picture, shown_);
    ShowPicture(shown_, picture.width, picture.height);
}

void SdlHost::Blank(int width, int height) {
    if (!videoUp_) return;
    shown_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    ShowPicture(shown_, width, height);
}

void SdlHost::Flip(const FrameView& page) {
    if (!videoUp_) return;
    if (recorder_ && counters_.framesBegun) recorder_->FramesBegun(counters_.framesBegun());
    ConvertPage(page, shown_);
    const bool present = pacer_->PresentThisPage();
    if (present) ShowPicture(shown_, page.width, page.height);
    shownW_ = shown_.empty() ? 0 : page.width;
    shownH_ = shown_.empty() ? 0 : page.height;
    pacer_->WaitForNextFrame(present);
    CountFrameForTitle();
    input_->FrameRan(machine());
    input_->Pump(machine(), InputEvents::Moment::Flip);
    TakeClockReading();
    const CaptureRequests asked = input_->TakeCaptureRequests();
    if (flipWatcher_) flipWatcher_(page, clock_.Reading(), asked);
}

void SdlHost::WaitForKey() {
    if (!videoUp_) return;
    input_->ForgetKeyPress();
    while (!input_->keyPressed() && !input_->quit()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, kWaitSliceMs)) input_->Handle(e, machine(), InputEvents::Moment::Wait);
        input_->Tick(machine());
        CaptureStill();
    }
    // The key's own text comes right behind its press.
    input_->Pump(machine(), InputEvents::Moment::Wait);
    TakeClockReading();
    CaptureStill();
}

void SdlHost::LeaveGraphics() {
    if (window_) window_->Hide();
}

void SdlHost::Record(std::unique_ptr<InputLog> recorder) {
    recorder_ = std::move(recorder);
    if (input_) input_->Record(recorder_.get());
    ShowTitle();
}

void SdlHost::ShowCapturing(bool capturing) {
    if (capturing == capturing_) return;
    capturing_ = capturing;
    ShowTitle();
}

// Decided: the close that ends a session records no line of its own: the script has none.
void SdlHost::EndSession() {
    if (recorder_ && counters_.framesBegun) recorder_->FramesBegun(counters_.framesBegun());
    if (input_) input_->Record(nullptr);
    recorder_.reset();
    ShowTitle();
}

void SdlHost::ShowPicture(const std::vector<uint32_t>& pixels, int width, int height) {
    shownW_ = pixels.empty() ? 0 : width;
    shownH_ = pixels.empty() ? 0 : height;
    window_->Show(pixels, width, height);
}

// Mended: F12 on the welcome screen waited for the first flip and wrote a picture of that page;
// it now writes the welcome as it is shown.
void SdlHost::CaptureStill() {
    if (input_->TakePictureRequest() && flipWatcher_) flipWatcher_(still_.view(), clock_.Reading(), {.picture = true});
}

void SdlHost::TakeClockReading() {
    const double reading = clock_.Advance();
    machine().SetClock(reading);
    if (recorder_) recorder_->Clock(reading);
}

void SdlHost::CountFrameForTitle() {
    ++titleFrames_;
    const uint64_t now = SDL_GetTicks64();
    if (now - titleTicks_ < kTitleIntervalMs) return;
    const int fps = static_cast<int>(titleFrames_ * 1000 / (now - titleTicks_));
    rate_ = std::to_string(fps) + " fps";
    if (counters_.linesDrawn) rate_ += ", " + std::to_string(counters_.linesDrawn()) + " lines";
    ShowTitle();
    titleTicks_ = now;
    titleFrames_ = 0;
}

void SdlHost::ShowTitle() {
    if (!window_) return;
    // Decided: what the window does besides the flight is said before the frame rate.
    std::string doing = recorder_ ? "recording" : "";
    if (capturing_) doing += (doing.empty() ? "" : ", ") + std::string("capturing a GIF (Shift+F12 ends it)");
    std::string title = "Vyrex Flight 3d";
    if (!doing.empty()) title += " - " + doing;
    if (!rate_.empty()) title += " - " + rate_;
    if (title == title_) return;
    title_ = std::move(title);
    window_->SetTitle(title_);
}

}  // namespace vyrex
