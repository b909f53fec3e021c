// The SDL2 host: a real window, real keys and mouse, and a clock held still from one page flip to the next.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>

#include "platform/machine.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/shown_colours.h"

namespace vyrex {

namespace {

constexpr uint32_t kTitleIntervalMs = 1000;
constexpr uint32_t kWaitSliceMs = 100;

}  // namespace

SdlHost::SdlHost(const WindowSettings& settings)
    : startTicks_(SDL_GetTicks64()), pauseWhenHidden_(settings.pauseWhenHidden) {
    failure_ = video_.failure();
    if (!video_.up()) return;
    auto window = std::make_unique<SdlWindow>(settings);
    if (!window->ok()) {
        failure_ = window->error();
        return;
    }
    window_ = std::move(window);
    pacer_ = std::make_unique<FramePacer>(settings.fps, window_->RefreshRate(), window_->RendererSyncs());
    input_ = std::make_unique<InputEvents>(*window_, settings);
    SDL_StartTextInput();
    titleTicks_ = SDL_GetTicks64();
    ShowTitle();
}

SdlHost::~SdlHost() = default;

void SdlHost::Show(const FrameView& picture) {
    if (!window_) return;
    still_.Keep(picture);
    // A welcome passed without a key is not flashed between two flights.
    if (restarted_) return;
    ShownPixels(picture, PixelLayout::Argb, shown_);
    ShowPicture(shown_, picture.width, picture.height);
}

void SdlHost::Blank(int width, int height) {
    if (!window_) return;
    shown_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    ShowPicture(shown_, width, height);
}

void SdlHost::Flip(const FrameView& page) {
    if (!window_) return;
    overlays_.times().FlipEntered(OverlayClock());
    // A window nobody can see gets no pictures, so its flight costs no more than the game's own frames.
    const bool seen = window_->Seen();
    if (seen) ShownPixels(page, PixelLayout::Argb, shown_);
    const bool present = pacer_->PresentThisPage() && seen;
    if (present) ShowPicture(shown_, page.width, page.height);
    shownW_ = shown_.empty() ? 0 : page.width;
    shownH_ = shown_.empty() ? 0 : page.height;
    // A flight that goes on unseen runs a few frames a wake; one that pauses there waits as a whole.
    const bool unseenFlight = !seen && !pauseWhenHidden_;
    pacer_->WaitForNextFrame(present, unseenFlight);
    if (!seen && pauseWhenHidden_) WaitUntilSeen();
    CountFrameForTitle();
    input_->FrameRan(machine());
    input_->Pump(machine(), InputEvents::Moment::Flip);
    // Unseen, a frame run late in its burst reads the time it was due, so a paced script keeps its pace.
    TakeClockReading(unseenFlight ? pacer_->LateMilliseconds() : 0);
    overlays_.Switch(input_->TakeOverlayRequests());
    const CaptureRequests asked = input_->TakeCaptureRequests();
    if (flipWatcher_) flipWatcher_(page, reading_, asked);
    // What the window did for the page, captures included, is no part of the game's next frame.
    overlays_.times().FlipLeft(OverlayClock());
}

void SdlHost::WaitForKey() {
    if (!window_) return;
    // Decided: a game started afresh on the same window, as watching a level does, passes its welcome
    // without a key, as a maker waiting to see the edit would press one at once.
    if (restarted_) {
        restarted_ = false;
        TakeClockReading();
        return;
    }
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
    // The window stays up between two flights on it.
    if (window_ && !endingFlight_) window_->Hide();
}

void SdlHost::NextFlight() {
    endingFlight_ = false;
    restarted_ = true;
}

std::vector<std::string> SdlHost::TakeDroppedPaths() {
    if (!input_) return {};
    return input_->TakeDroppedPaths();
}

void SdlHost::NameLevel(const std::string& name) {
    level_ = name;
    ShowTitle();
}

void SdlHost::ShowNotice(const std::string& notice) {
    notice_ = notice;
    ShowTitle();
}

void SdlHost::ShowRecording(bool recording) {
    if (recording == recording_) return;
    recording_ = recording;
    ShowTitle();
}

void SdlHost::ShowCapturing(bool capturing) {
    if (capturing == capturing_) return;
    capturing_ = capturing;
    ShowTitle();
}

// The overlays go over a copy, so the page, the pictures F12 takes and a recording never hold them.
void SdlHost::ShowPicture(const std::vector<uint32_t>& pixels, int width, int height) {
    shownW_ = pixels.empty() ? 0 : width;
    shownH_ = pixels.empty() ? 0 : height;
    const double now = OverlayClock();
    overlays_.times().Presented(now);
    overlaid_ = overlays_.any() && !pixels.empty();
    if (!overlaid_) return window_->Show(pixels, width, height);
    presented_ = pixels;
    overlays_.DrawOver(presented_, width, height, now);
    window_->Show(presented_, width, height);
}

// Decided: while the flight waits for its window the game's clock stands still with its frames,
// so it goes on as if it had never been away.
void SdlHost::WaitUntilSeen() {
    const uint64_t from = SDL_GetTicks64();
    while (!window_->Seen() && !input_->quit()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, kWaitSliceMs)) input_->Handle(e, machine(), InputEvents::Moment::Flip);
        input_->Tick(machine());
    }
    startTicks_ += SDL_GetTicks64() - from;
}

// Mended: F12 on the welcome screen waited for the first flip and wrote a picture of that page;
// it now writes the welcome as it is shown.
void SdlHost::CaptureStill() {
    if (input_->TakePictureRequest() && flipWatcher_) flipWatcher_(still_.view(), reading_, {.picture = true});
}

// Milliseconds since start-up, never below the last reading, the same for all of the frames ahead.
void SdlHost::TakeClockReading(uint64_t lateMs) {
    // Decided: whole milliseconds, never backwards, read at a flip or a key wait, so a frame sees one time.
    const uint64_t since = SDL_GetTicks64() - startTicks_;
    const double now = static_cast<double>(since - std::min(since, lateMs)) / 1000.0;
    if (now > reading_) reading_ = now;
    machine().SetClock(reading_);
}

void SdlHost::CountFrameForTitle() {
    ++titleFrames_;
    const uint64_t now = SDL_GetTicks64();
    if (now - titleTicks_ < kTitleIntervalMs) return;
    const int fps = static_cast<int>(titleFrames_ * 1000 / (now - titleTicks_));
    rate_ = std::to_string(fps) + " fps";
    if (linesDrawn_) rate_ += ", " + std::to_string(linesDrawn_()) + " lines";
    ShowTitle();
    titleTicks_ = now;
    titleFrames_ = 0;
}

void SdlHost::ShowTitle() {
    if (!window_) return;
    // Decided: what the window does besides the flight is said before the frame rate.
    std::string doing = recording_ ? "recording" : "";
    if (capturing_) doing += (doing.empty() ? "" : ", ") + std::string("capturing a GIF (Shift+F12 ends it)");
    std::string title = "Vyrex Flight 3d";
    if (!level_.empty()) title += " - " + level_;
    if (!notice_.empty()) title += " - " + notice_;
    if (!doing.empty()) title += " - " + doing;
    if (!rate_.empty()) title += " - " + rate_;
    if (title == title_) return;
    title_ = std::move(title);
    window_->SetTitle(title_);
}

}  // namespace vyrex
