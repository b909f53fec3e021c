// The window of vyrex --play: a script's pages shown at the pace of its clock, the player's keys kept from the game.
#include "platform/sdl/sdl_playback_host.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/machine.h"
#include "platform/shown_colours.h"

namespace vyrex {

namespace {

// The longest the window goes without looking at its events while it waits.
constexpr uint64_t kWaitSliceMs = 20;
constexpr const char* kWatchingTitle = "Vyrex Flight 3d - watching a recording (Esc stops)";

}  // namespace

SdlPlayback::SdlPlayback(bool asFastAsItCan, const WindowSettings& settings) : asFastAsItCan_(asFastAsItCan) {
    failure_ = video_.failure();
    if (!video_.up()) return;
    // The renderer waits for the display's refresh unless this says otherwise as it is made.
    if (asFastAsItCan_) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto window = std::make_unique<SdlWindow>(settings);
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    if (!window->ok()) {
        failure_ = window->error();
        return;
    }
    window_ = std::move(window);
    SetTitle(kWatchingTitle);
    pointer_.Moved(SDL_GetTicks64());
    startCounter_ = SDL_GetPerformanceCounter();
}

void SdlPlayback::Show(const FrameView& picture) {
    if (!window_) return;
    still_.Keep(picture);
    ShownPixels(picture, PixelLayout::Argb, shown_);
    ShowPixels(picture.width, picture.height);
}

void SdlPlayback::Blank(int width, int height) {
    if (!window_) return;
    shown_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    ShowPixels(width, height);
}

// The page of a frame is on show from the clock reading of that frame on.
void SdlPlayback::Flip(const FrameView& page) {
    MemoryHost::Flip(page);
    seconds_ = machine().Seconds();
    if (!window_) return;
    PaceTo(seconds_);
    ShownPixels(page, PixelLayout::Argb, shown_);
    ShowPixels(page.width, page.height);
    Pump();
    if (flipWatcher_) flipWatcher_(page, seconds_, std::exchange(asked_, {}));
}

// The script answers the key wait; the welcome stays on show for as long as the script says.
void SdlPlayback::WaitForKey() {
    MemoryHost::WaitForKey();
    seconds_ = machine().Seconds();
    if (!window_) return;
    PaceTo(seconds_);
    // Mended: F12 on the welcome screen wrote a picture of the first page instead of the welcome.
    if (std::exchange(asked_.picture, false) && flipWatcher_) flipWatcher_(still_.view(), seconds_, {.picture = true});
}

void SdlPlayback::LeaveGraphics() {
    if (window_) window_->Hide();
}

void SdlPlayback::HoldUntilNow() {
    if (window_) PaceTo(Seconds());
}

// After the run the machine has gone, and its clock stays where the last flip or wait saw it.
double SdlPlayback::Seconds() const { return hasMachine() ? machine().Seconds() : seconds_; }

void SdlPlayback::PaceTo(double seconds) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const double ticks = std::max(0.0, seconds) * static_cast<double>(frequency);
    const uint64_t target = startCounter_ + static_cast<uint64_t>(ticks);
    Pump();
    while (!asFastAsItCan_ && !stop_) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= target) return;
        const uint64_t ms = std::min((target - now) * 1000 / frequency, kWaitSliceMs);
        if (ms == 0) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) Handle(e);
        pointer_.Update(window_->Fullscreen(), SDL_GetTicks64());
    }
}

void SdlPlayback::ShowCapturing(bool capturing) {
    if (window_) SetTitle(std::string(kWatchingTitle) + (capturing ? " - capturing a GIF (Shift+F12 ends it)" : ""));
}

void SdlPlayback::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    pointer_.Update(window_->Fullscreen(), SDL_GetTicks64());
}

void SdlPlayback::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: stop_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) stop_ = true;
            window_->HandleWindowEvent(e.window);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window_->Redraw();
            break;
        case SDL_MOUSEMOTION: pointer_.Moved(SDL_GetTicks64()); break;
        case SDL_KEYDOWN: {
            const SDL_Scancode key = e.key.keysym.scancode;
            if (key == SDL_SCANCODE_ESCAPE) stop_ = true;
            const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
            if (enter && (e.key.keysym.mod & KMOD_ALT) && !e.key.repeat) window_->ToggleFullscreen();
            NoteCaptureKey(e.key, asked_);
            break;
        }
        default: break;
    }
}

void SdlPlayback::ShowPixels(int width, int height) { window_->Show(shown_, width, height); }

void SdlPlayback::SetTitle(std::string title) {
    if (title == title_) return;
    title_ = std::move(title);
    window_->SetTitle(title_);
}

}  // namespace vyrex
