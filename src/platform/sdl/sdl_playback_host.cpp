// The window of vyrex --play: a script's pages shown at the pace of its clock, the player's keys kept from the game.
#include "platform/sdl/sdl_playback_host.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/machine.h"
#include "platform/sdl/player_input.h"

namespace vyrex {

namespace {

// The longest the window goes without looking at its events while it waits.
constexpr uint64_t kWaitSliceMs = 20;
// On the way to a seek the window looks at its events every so many skipped flips.
constexpr uint64_t kSkippedFlipsBetweenLooks = 256;
constexpr const char* kWatchingTitle = "Vyrex Flight 3d - watching a recording (Esc stops)";
constexpr const char* kTakenOverTitle = "Vyrex Flight 3d - flying on from a recording";

}  // namespace

SdlPlayback::SdlPlayback(bool asFastAsItCan, const WindowSettings& settings)
    : asFastAsItCan_(asFastAsItCan), settings_(settings) {
    failure_ = video_.failure();
    if (!video_.up()) return;
    // Decided: as fast as it can means no pacing and a renderer that never waits for the display's refresh.
    // The renderer waits for the display's refresh unless this says otherwise as it is made.
    if (asFastAsItCan_) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto window = std::make_unique<SdlWindow>(settings);
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    if (!window->ok()) {
        failure_ = window->error();
        return;
    }
    window_ = std::move(window);
    ShowTitle();
    pointer_.Moved(SDL_GetTicks64());
    controls_.Touched(SDL_GetTicks64());
    Anchor();
}

void SdlPlayback::BeginRun(double from, uint64_t takeOverAt, std::function<void(Machine&)> onTakeOver) {
    seconds_ = 0;
    skipUntil_ = from;
    skipping_ = from > 0 || takeOverAt > 1;
    flips_ = 0;
    picture_.NewRun();
    takeOverAt_ = takeOverAt;
    onTakeOver_ = std::move(onTakeOver);
    input_.reset();
    takenOver_ = recording_ = false;
    ShowTitle();
    Anchor();
}

bool SdlPlayback::QuitRequested() const {
    return stop_ || controls_.seekAsked() || takeOverAsked_ || (input_ && input_->quit());
}

// Taken over, the clock is read at each flip alone, in real time from the performance counter. The script's
// setting at the end of the frame taken over still holds, as a replay of the recording sets it,
// and the real clock runs on from there.
void SdlPlayback::SetClock(double seconds) {
    if (input_ && liveClockStarted_) return;
    MemoryHost::SetClock(seconds);
    if (!input_) return;
    liveClockStarted_ = true;
    liveCounter_ = SDL_GetPerformanceCounter();
    liveBase_ = seconds;
}

double SdlPlayback::LiveSeconds() const {
    const uint64_t ticks = SDL_GetPerformanceCounter() - liveCounter_;
    return liveBase_ + static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlayback::EndTakeOver() {
    if (input_ && hasMachine()) machine().EndInputLog();
}

// The page taken over is on show: the clock goes on from its reading in real time.
void SdlPlayback::TakeOver() {
    input_ = std::make_unique<InputEvents>(*window_, settings_);
    liveCounter_ = SDL_GetPerformanceCounter();
    liveBase_ = seconds_;
    liveClockStarted_ = false;
    controls_.Touched(0);
    takenOver_ = true;
    if (onTakeOver_) onTakeOver_(machine());
    ShowTitle();
}

// As the game's window flips: the page shown, the frames held to their rate, the player's input taken.
void SdlPlayback::FlipTakenOver(const FrameView& page) {
    seconds_ = machine().Seconds();
    picture_.ShowPage(*window_, page, flips_, Bar());
    const double next = liveBase_ + static_cast<double>(flips_ - takeOverAt_) / settings_.fps;
    while (!input_->quit() && LiveSeconds() < next) SDL_Delay(1);
    input_->FrameRan(machine());
    input_->Pump(machine(), InputEvents::Moment::Flip);
    picture_.SwitchOverlays(input_->TakeOverlayRequests());
    MemoryHost::SetClock(LiveSeconds());
    seconds_ = machine().Seconds();
    if (flipWatcher_) flipWatcher_(page, seconds_, input_->TakeCaptureRequests());
}

std::optional<double> SdlPlayback::TakeSeek() { return controls_.TakeSeek(); }

void SdlPlayback::Show(const FrameView& picture) {
    if (!window_) return;
    still_.Keep(picture);
    if (skipping_) return;
    picture_.Show(*window_, picture, Bar());
}

void SdlPlayback::Blank(int width, int height) {
    if (!window_ || skipping_) return;
    picture_.Blank(*window_, width, height, Bar());
}

void SdlPlayback::Flip(const FrameView& page) {
    picture_.overlays().times().FlipEntered(OverlayClock());
    FlipPage(page);
    picture_.overlays().times().FlipLeft(OverlayClock());
}

// Decided: the page of a frame is on show from the clock reading of that frame on.
void SdlPlayback::FlipPage(const FrameView& page) {
    MemoryHost::Flip(page);
    ++flips_;
    if (window_ && input_) return FlipTakenOver(page);
    seconds_ = machine().Seconds();
    if (!window_) return;
    if (skipping_ && (takeOverAt_ != 0 ? flips_ < takeOverAt_ : seconds_ < skipUntil_)) {
        if (presentCalls % kSkippedFlipsBetweenLooks == 0) Pump();
        return;
    }
    // The first page at or after the seek's clock is paced from the moment it is shown.
    if (std::exchange(skipping_, false)) Anchor();
    PaceTo(seconds_);
    picture_.ShowPage(*window_, page, flips_, Bar());
    Pump();
    const bool takingOver = takeOverAt_ != 0 && flips_ == takeOverAt_;
    if (!takingOver) WaitWhilePaused();
    if (flipWatcher_) flipWatcher_(page, seconds_, std::exchange(asked_, {}));
    if (takingOver) TakeOver();
}

// The script answers the key wait; the welcome stays on show for as long as the script says.
void SdlPlayback::WaitForKey() {
    MemoryHost::WaitForKey();
    seconds_ = machine().Seconds();
    if (!window_ || skipping_) return;
    PaceTo(seconds_);
    // Mended: F12 on the welcome screen wrote a picture of the first page instead of the welcome.
    if (std::exchange(asked_.picture, false) && flipWatcher_) flipWatcher_(still_.view(), seconds_, {.picture = true});
}

void SdlPlayback::LeaveGraphics() {
    if (window_) window_->Hide();
}

// A run that ends on the way to its seek shows the last page it came to.
void SdlPlayback::HoldUntilNow() {
    if (!window_) return;
    if (std::exchange(skipping_, false) && lastFrame.pixels) {
        picture_.ShowPage(*window_, lastFrame, flips_, Bar());
        Anchor();
    }
    PaceTo(Seconds());
}

// After the run the machine has gone, and its clock stays where the last flip or wait saw it.
double SdlPlayback::Seconds() const { return hasMachine() ? machine().Seconds() : seconds_; }

void SdlPlayback::Anchor() {
    anchorCounter_ = SDL_GetPerformanceCounter();
    anchorSeconds_ = seconds_;
}

void SdlPlayback::PaceTo(double seconds) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    Pump();
    while (!asFastAsItCan_ && !QuitRequested()) {
        // Read afresh each time: the speed may change while the page waits.
        const double ahead = std::max(0.0, seconds - anchorSeconds_) / controls_.speed();
        const uint64_t target = anchorCounter_ + static_cast<uint64_t>(ahead * static_cast<double>(frequency));
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= target) return;
        const uint64_t ms = std::min((target - now) * 1000 / frequency, kWaitSliceMs);
        if (ms == 0) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) Handle(e);
        pointer_.Update(window_->Fullscreen(), SDL_GetTicks64());
        PresentAgainIfBarChanged();
    }
}

// A paused page stays on show until the player goes on, steps a frame or seeks; the pace then
// starts afresh from it.
void SdlPlayback::WaitWhilePaused() {
    if (!controls_.paused()) return;
    while (controls_.paused() && !controls_.TakeStep() && !QuitRequested()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(kWaitSliceMs))) Handle(e);
        pointer_.Update(window_->Fullscreen(), SDL_GetTicks64());
        PresentAgainIfBarChanged();
    }
    Anchor();
}

void SdlPlayback::ShowCapturing(bool capturing) {
    capturing_ = capturing;
    ShowTitle();
}

void SdlPlayback::ShowRecording(bool recording) {
    recording_ = recording;
    ShowTitle();
}

void SdlPlayback::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    pointer_.Update(window_->Fullscreen(), SDL_GetTicks64());
}

// Decided: Esc or a close stops the watching; of the other keys only Alt+Enter, F12 and Shift+F12 act.
void SdlPlayback::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: stop_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) stop_ = true;
            window_->HandleWindowEvent(e.window);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window_->Redraw();
            break;
        case SDL_SYSWMEVENT:
            if (e.syswm.msg) window_->HandleSystemEvent(*e.syswm.msg);
            break;
        case SDL_MOUSEMOTION:
            pointer_.Moved(SDL_GetTicks64());
            Touched();
            break;
        case SDL_MOUSEBUTTONDOWN: Clicked(e.button); break;
        case SDL_KEYDOWN: {
            Touched();
            const SDL_Scancode key = e.key.keysym.scancode;
            if (key == SDL_SCANCODE_ESCAPE) stop_ = true;
            const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
            if (enter && (e.key.keysym.mod & KMOD_ALT) && !e.key.repeat) window_->ToggleFullscreen();
            // The welcome screen is the game's own to answer: a flight is taken over from its first page on.
            // Decided: T on the welcome screen does nothing: the script answers that wait.
            else if (key == SDL_SCANCODE_T && !e.key.repeat && flips_ > 0) takeOverAsked_ = flips_;
            else if (const std::optional<PlayerKey> asked = PlayerKeyOf(key)) controls_.Key(*asked, seconds_, length_);
            NoteCaptureKey(e.key, asked_);
            OverlayRequests overlays;
            NoteOverlayKey(e.key, overlays);
            picture_.SwitchOverlays(overlays);
            break;
        }
        default: break;
    }
}

void SdlPlayback::PresentAgainIfBarChanged() {
    if (!skipping_) picture_.PresentAgainIfChanged(*window_, flips_, lastFrame, Bar());
}

void SdlPlayback::Touched() {
    controls_.Touched(SDL_GetTicks64());
    picture_.Touched();
}

void SdlPlayback::Clicked(const SDL_MouseButtonEvent& e) {
    Touched();
    if (const std::optional<double> part = BarPartClicked(*window_, e, picture_.width(), picture_.height()))
        controls_.SeekToPart(*part, length_);
}

// Mended: the title of a flight taken over went back to the watching title at its first flip, as
// the captures said whether they were capturing; what the window does is now said together.
void SdlPlayback::ShowTitle() {
    if (!window_) return;
    std::string title = takenOver_ ? kTakenOverTitle : kWatchingTitle;
    if (takenOver_ && recording_) title += " - recording";
    if (capturing_) title += " - capturing a GIF (Shift+F12 ends it)";
    if (title == title_) return;
    title_ = std::move(title);
    window_->SetTitle(title_);
}

}  // namespace vyrex
