// The SDL2 platform: a real window, real keys and mouse, a clock, and an optional session recording.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include "platform/offered_mode.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/page_pixels.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/welcome_picture.h"

namespace {

constexpr uint32_t kTitleIntervalMs = 1000;
constexpr uint32_t kWaitSliceMs = 100;

// With no display at all SDL falls back to a driver that draws into memory; nobody could see
// the game or press its key, so that counts as no display unless it was asked for by name.
bool OnlyAnInvisibleDisplay() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((requested && *requested) || !driver) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

}  // namespace

SdlPlatform::SdlPlatform(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    if (OnlyAnInvisibleDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failure_ = "No display found to open a window on";
        return;
    }
    window_ = std::make_unique<SdlWindow>(settings);
    if (!window_->ok()) {
        failure_ = window_->error();
        return;
    }
    videoUp_ = true;
    pacer_ = std::make_unique<FramePacer>(settings.fps, window_->RefreshRate(), window_->RendererSyncs());
    SDL_StartTextInput();
    titleTicks_ = SDL_GetTicks64();
}

SdlPlatform::~SdlPlatform() {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::ShowWelcome(const std::vector<std::string>& lines) {
    if (!videoUp_) return;
    const WelcomePicture welcome = DrawWelcome(lines);
    const FrameView view{welcome.pixels.data(), kWelcomeWidth, kWelcomeHeight, kWelcomeWidth, &welcome.colours};
    ConvertPage(view, shown_);
    ShowPicture(shown_, kWelcomeWidth, kWelcomeHeight);
}

void SdlPlatform::WaitForKey() {
    if (!videoUp_) return;
    keyPressed_ = false;
    while (!keyPressed_ && !quit_) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, kWaitSliceMs)) HandleEvent(e, Moment::Wait);
    }
    // The key's own text comes right behind its press.
    Pump(Moment::Wait);
    if (!buffer_.empty()) buffer_.pop_front();
    TakeClockReading();
}

void SdlPlatform::LeaveGraphics() {
    currentMode_ = 0x03;
    if (window_) window_->Hide();
}

void SdlPlatform::QueryController(std::array<uint8_t, 512>& vbeInfo) {
    // Without a display the block stays as it was, and the game says there is no VESA.
    if (!videoUp_) return;
    vbeInfo[0] = 'V';
    vbeInfo[1] = 'E';
    vbeInfo[2] = 'S';
    vbeInfo[3] = 'A';
}

void SdlPlatform::QueryMode(uint16_t mode, ModeInfoBlock& info) {
    if (!videoUp_ || mode != kOfferedMode) return;
    DescribeOfferedMode(info);
}

void SdlPlatform::SetMode(uint16_t mode) {
    currentMode_ = mode;
    if (!videoUp_ || mode != kOfferedMode) return;
    // A mode set clears video memory: the screen goes black until the first flip.
    shown_.assign(800u * 600u, 0xFF000000u);
    ShowPicture(shown_, 800, 600);
}

void SdlPlatform::Present(const FrameView& frame) {
    if (!videoUp_) return;
    for (auto& entry : arriving_) buffer_.push_back(std::move(entry));
    arriving_.clear();
    if (recorder_ && counters_.framesBegun) recorder_->FramesBegun(counters_.framesBegun());
    ConvertPage(frame, shown_);
    const bool present = pacer_->PresentThisPage();
    if (present) ShowPicture(shown_, frame.width, frame.height);
    shownW_ = shown_.empty() ? 0 : frame.width;
    shownH_ = shown_.empty() ? 0 : frame.height;
    pacer_->WaitForNextFrame(present);
    CountFrameForTitle();
    Pump(Moment::Flip);
    TakeClockReading();
}

std::string SdlPlatform::ReadKeyBuffer() {
    std::string key;
    if (!buffer_.empty()) {
        key = std::move(buffer_.front());
        buffer_.pop_front();
    }
    for (auto& entry : arriving_) buffer_.push_back(std::move(entry));
    arriving_.clear();
    return key;
}

void SdlPlatform::HookMouse(VideoState* record, uint16_t xRange, uint16_t yRange) {
    mouse_ = record;
    mouseXRange_ = xRange;
    mouseYRange_ = yRange;
}

void SdlPlatform::EndSession() {
    if (recorder_ && counters_.framesBegun) recorder_->FramesBegun(counters_.framesBegun());
    recorder_.reset();
}

void SdlPlatform::ShowPicture(const std::vector<uint32_t>& pixels, int width, int height) {
    shownW_ = pixels.empty() ? 0 : width;
    shownH_ = pixels.empty() ? 0 : height;
    window_->Show(pixels, width, height);
}

void SdlPlatform::TakeClockReading() {
    const double reading = clock_.Advance();
    if (recorder_) recorder_->Clock(reading);
}

void SdlPlatform::CountFrameForTitle() {
    ++titleFrames_;
    const uint64_t now = SDL_GetTicks64();
    if (now - titleTicks_ < kTitleIntervalMs) return;
    const int fps = static_cast<int>(titleFrames_ * 1000 / (now - titleTicks_));
    std::string title = "Vyrex Flight 3d - " + std::to_string(fps) + " fps";
    if (counters_.linesDrawn) title += ", " + std::to_string(counters_.linesDrawn()) + " lines";
    window_->SetTitle(title);
    titleTicks_ = now;
    titleFrames_ = 0;
}
