// The page's player of a recording: its pages on the canvas at the pace of its clock, the player's keys kept from the game.
#include "platform/web/browser/web_playback.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "platform/machine.h"
#include "platform/web/browser/canvas_drawing.h"
#include "platform/web/player_keys.h"

namespace vyrex {

namespace {

// On the way to a seek the page lets the browser run every so many skipped flips, so that its
// keys and clicks still come.
constexpr uint64_t kSkippedFlipsBetweenLooks = 256;
// A page is shown at the refresh whose time is nearest its own: half a refresh of a 60 Hz display.
constexpr double kHalfRefreshMs = 8;

EM_JS(void, TellPlayer, (double seconds, double length, double speed, int paused, int barShown, double frame), {
    Module.vyrexPlayer.update(
        {seconds : seconds, length : length, speed : speed, paused : paused != 0, bar : barShown != 0, frame : frame});
});

EM_JS(void, TellEnd, (), { Module.vyrexPlayer.end(); });

EM_JS(void, TellWarning, (const char* text), { Module.vyrexPlayer.warn(UTF8ToString(text)); });

uint64_t NowMs() { return static_cast<uint64_t>(emscripten_get_now()); }

}  // namespace

WebPlayback::WebPlayback(double length, std::function<bool()> elsewhere, CanvasPicture& canvas)
    : length_(length), elsewhere_(std::move(elsewhere)), canvas_(canvas) {
    controls_.Touched(NowMs());
    Anchor();
}

WebPlayback::~WebPlayback() { TellEnd(); }

void WebPlayback::BeginRun(double from) {
    seconds_ = 0;
    skipUntil_ = from;
    skipping_ = from > 0;
    flips_ = 0;
    Anchor();
}

bool WebPlayback::QuitRequested() const { return stop_ || controls_.seekAsked() || elsewhere_(); }

void WebPlayback::Show(const FrameView& picture) {
    if (!skipping_) ShowPicture(picture);
}

void WebPlayback::Blank(int width, int height) {
    if (skipping_) return;
    const std::vector<uint8_t> black(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    static const ColourTable kBlack{};
    ShowPicture({black.data(), width, height, width, &kBlack});
}

// Decided: the page of a frame is on show from the clock reading of that frame on, as in vyrex --play.
void WebPlayback::Flip(const FrameView& page) {
    MemoryHost::Flip(page);
    ++flips_;
    seconds_ = machine().Seconds();
    if (skipping_ && seconds_ < skipUntil_) {
        if (++skippedFlips_ % kSkippedFlipsBetweenLooks == 0) emscripten_sleep(0);
        return;
    }
    // The first page at or after the seek's clock is paced from the moment it is shown.
    if (std::exchange(skipping_, false)) Anchor();
    PaceTo(seconds_);
    ShowPicture(page);
    Report();
    WaitWhilePaused();
}

// The script answers the key wait; the welcome stays on show for as long as the script says.
void WebPlayback::WaitForKey() {
    MemoryHost::WaitForKey();
    seconds_ = machine().Seconds();
    if (!skipping_) PaceTo(seconds_);
}

// A run that ends on the way to its seek shows the last page it came to.
void WebPlayback::HoldUntilNow() {
    if (std::exchange(skipping_, false) && lastFrame.pixels) {
        ShowPicture(lastFrame);
        Anchor();
    }
    PaceTo(Seconds());
    Report();
}

// After the run the machine has gone, and its clock stays where the last flip or wait saw it.
double WebPlayback::Seconds() const { return hasMachine() ? machine().Seconds() : seconds_; }

bool WebPlayback::Key(std::string_view code) {
    Touched();
    if (code == "Escape") {
        stop_ = true;
        return true;
    }
    const std::optional<PlayerKey> key = PlayerKeyForCode(code);
    if (!key) return false;
    controls_.Key(*key, seconds_, length_);
    Report();
    return true;
}

void WebPlayback::SeekToPart(double part) {
    Touched();
    controls_.SeekToPart(part, length_);
}

void WebPlayback::Touched() { controls_.Touched(NowMs()); }

void WebPlayback::Warn(const std::string& text) { TellWarning(text.c_str()); }

void WebPlayback::ShowPicture(const FrameView& picture) { canvas_.Show(picture); }

void WebPlayback::PaceTo(double seconds) {
    while (!QuitRequested()) {
        // Read afresh each time: the speed may change while the page waits.
        const double ahead = std::max(0.0, seconds - anchorSeconds_) / controls_.speed() * 1000;
        if (refreshMs_ + kHalfRefreshMs >= anchorMs_ + ahead) return;
        NextRefresh();
    }
}

// A paused page stays on show until the player goes on, steps a frame or seeks; the pace then
// starts afresh from it.
void WebPlayback::WaitWhilePaused() {
    if (!controls_.paused()) return;
    while (controls_.paused() && !controls_.TakeStep() && !QuitRequested()) NextRefresh();
    Anchor();
}

void WebPlayback::Anchor() {
    anchorMs_ = emscripten_get_now();
    refreshMs_ = anchorMs_;
    anchorSeconds_ = seconds_;
}

// Decided: in a tab in the background the page's clock ticks on, so a recording plays on there at its
// pace, as a flight flies on; Pause when hidden holds flights, not recordings.
void WebPlayback::NextRefresh() {
    refreshMs_ = AwaitRefresh();
    Report();
}

// The bar is told only what changed, and hides once the player has left it alone a while.
void WebPlayback::Report() {
    std::vector<double> now = {seconds_,
                               length_,
                               controls_.speed(),
                               controls_.paused() ? 1.0 : 0.0,
                               controls_.BarShown(NowMs()) ? 1.0 : 0.0,
                               static_cast<double>(flips_)};
    if (now == reported_) return;
    reported_ = std::move(now);
    TellPlayer(reported_[0], reported_[1], reported_[2], static_cast<int>(reported_[3]), static_cast<int>(reported_[4]),
               reported_[5]);
}

}  // namespace vyrex
