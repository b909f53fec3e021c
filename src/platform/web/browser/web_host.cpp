// The browser host: the page's canvas for a monitor, its keys, touch, pads and mouse, its clock, 60 flips a second.
#include "platform/web/browser/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/machine.h"
#include "platform/web/browser/canvas_drawing.h"
#include "platform/web/browser/gamepad_reading.h"
#include "platform/web/browser/web_playback.h"

namespace vyrex {

namespace {

// vyrex-headless's clock step when its script sets none.
constexpr double kTestTick = 1.0 / 60.0;
constexpr unsigned kKeyWaitSliceMs = 20;
// Decided: a hidden tab takes no keys and reads no pads, so at the welcome it looks again only once
// it is seen, or after this long for what the page asked meanwhile.
constexpr unsigned kHiddenKeyWaitMs = 1000;
constexpr unsigned kTestHoldSliceMs = 2;
constexpr double kStatusIntervalMs = 1000;

EM_JS(void, ShowStatus, (const char* text), { Module.vyrexPage.status(UTF8ToString(text)); });

EM_JS(void, EndTheNotice, (), { Module.vyrexPage.endOffer(); });

EM_ASYNC_JS(void, AwaitFlyAgain, (const char* text),
            { await new Promise(function(resume) { Module.vyrexPage.offerAgain(UTF8ToString(text), resume); }); });

}  // namespace

WebHost::WebHost(bool testMode) : testMode_(testMode), startMs_(emscripten_get_now()), statusMs_(startMs_) {}

void WebHost::Show(const FrameView& picture) { NewPicture(picture); }

void WebHost::Blank(int width, int height) {
    const std::vector<uint8_t> black(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    static const ColourTable kBlack{};
    NewPicture({black.data(), width, height, width, &kBlack});
}

void WebHost::Flip(const FrameView& page) {
    // The keys come while the flip waits, between this frame and the next.
    input_.FrameRan(machine());
    // A hidden tab shows nothing, so its frames make no pictures; the next frame seen draws its own.
    if (tabHidden_) ++shownSerial_;
    else NewPicture(page);
    CountFrameForStatus();
    if (testMode_) {
        HoldForTest();
    } else {
        AwaitFrameTime();
        if (tabHidden_ && PausesWhenHidden()) WaitUntilShown();
    }
    TakeClockReading();
}

void WebHost::WaitForKey() {
    phase_ = WebPhase::KeyWait;
    ShowStatus("Press a key to start");
    const uint64_t pressesBefore = input_.presses();
    while (input_.presses() == pressesBefore && !asked()) {
        if (TabHiddenNow()) AwaitTabShownFor(kHiddenKeyWaitMs);
        else emscripten_sleep(kKeyWaitSliceMs);
        ReadPads();
    }
    phase_ = WebPhase::Running;
    ShowStatus("");
    // The frame rate is counted from the start of the flight, not from the page's opening.
    statusMs_ = emscripten_get_now();
    statusFrames_ = 0;
    inRefresh_ = false;
    if (!testMode_) {
        // The flight's first frame runs at a refresh, as every later one does, and starts the grid.
        NextRefresh();
        pacer_.Start(refreshMs_);
    }
    TakeClockReading();
}

void WebHost::LeaveGraphics() { phase_ = WebPhase::Ended; }

void WebHost::OfferAgain(const std::string& text) {
    phase_ = WebPhase::Ended;
    ShowStatus("");
    AwaitFlyAgain(text.c_str());
    inRefresh_ = false;
    phase_ = WebPhase::Running;
}

bool WebHost::KeyDown(const DomKey& key) {
    if (watching_) return !watching_->Key(key.code);
    return !hasMachine() || input_.KeyDown(machine(), key);
}

// While a recording plays the controls are its player's; between flights there is no machine to take them.
void WebHost::ControlKey(const DomKey& key, bool pressed) {
    if (watching_) {
        if (pressed) watching_->Key(key.code);
    } else if (hasMachine()) {
        input_.ControlKey(machine(), key, pressed);
    }
}

void WebHost::EndRecording() {
    if (hasMachine()) machine().EndInputLog();
}

void WebHost::SeekPlayback(double part) {
    if (!watching_) return;
    if (part >= 0 && part <= 1) watching_->SeekToPart(part);
    else watching_->Touched();
}

void WebHost::Ask(PageRequest request) {
    request_ = std::move(request);
    // The notice after a flight gives way to what was asked.
    if (phase_ == WebPhase::Ended) EndTheNotice();
}

// Decided: a phone has no key for the welcome screen, so a tap on the picture is Space there.
void WebHost::Tap() {
    if (phase_ != WebPhase::KeyWait) return;
    const DomKey space{"Space", " "};
    input_.ControlKey(machine(), space, true);
    input_.ControlKey(machine(), space, false);
}

void WebHost::NewPicture(const FrameView& picture) {
    ++shownSerial_;
    picture_.Show(picture);
    drawnSerial_ = shownSerial_;
}

void WebHost::Redraw() { picture_.Redraw(); }

const uint32_t* WebHost::ShownRgba() { return picture_.Rgba(); }

// Mended: frames ran on timers beside the display's refreshes, so some refreshes showed a picture
// twice and some pictures were never shown. The frame just drawn is painted at the refresh it ran
// in; the next one runs at the refresh nearest its time on the grid, so at 60 Hz every frame is on
// show for exactly one refresh.
void WebHost::AwaitFrameTime() {
    if (!inRefresh_) NextRefresh();
    while (!(tabHidden_ ? pacer_.NextFrameBy(refreshMs_) : pacer_.NextFrameAt(refreshMs_))) NextRefresh();
}

// A hidden tab gets no animation frames: the page's ticks wake it instead (frame_clock.js).
void WebHost::NextRefresh() {
    refreshMs_ = AwaitRefresh();
    tabHidden_ = TabHidden();
    inRefresh_ = true;
    ReadPads();
}

// Decided: as the window with pause_when_hidden, the flight waits for its tab to be seen again, its
// clock held still meanwhile, so it goes on as if it had never been away.
void WebHost::WaitUntilShown() {
    const double from = emscripten_get_now();
    AwaitTabShown();
    startMs_ += emscripten_get_now() - from;
    NextRefresh();
    pacer_.Start(refreshMs_);
}

// The Gamepad API has no events for buttons and sticks; the pads are read at every refresh.
void WebHost::ReadPads() {
    const auto now = static_cast<uint64_t>(emscripten_get_now());
    // Decided: a hidden tab asks the browser for no pads, since each asking keeps the browser polling
    // its devices (about 2% of a core in headless Chromium); its pads count as let go meanwhile.
    const std::vector<std::optional<StandardPad>> pads = TabHiddenNow() ? std::vector<std::optional<StandardPad>>{}
                                                                        : ReadGamepads();
    padSlots_ = std::max(padSlots_, pads.size());
    const bool keyWait = phase_ == WebPhase::KeyWait;
    for (size_t slot = 0; slot < padSlots_; ++slot) {
        const PadUpdate update =
            pads_.Read(static_cast<int>(slot), slot < pads.size() ? pads[slot] : std::nullopt, keyWait, now);
        input_.PadKeys(machine(), update.changes, update.keyWaitPress);
    }
    input_.PadKeys(machine(), pads_.Tick(now), false);
}

void WebHost::HoldForTest() {
    // What the page asks ends the flight without the test's frames.
    while (framesBegun() > framesAllowed_ && !asked()) {
        phase_ = WebPhase::Held;
        emscripten_sleep(kTestHoldSliceMs);
        ReadPads();
    }
    phase_ = WebPhase::Running;
}

void WebHost::TakeClockReading() {
    if (!hasMachine()) return;
    // Decided: the test mode's clock steps 1/60 s a frame begun, as vyrex-headless's default tick does.
    if (testMode_) {
        machine().SetClock(static_cast<double>(framesBegun()) * kTestTick);
        return;
    }
    // Decided: a hidden tab's frames, run one after another at its tick, each read their own time on
    // the grid, so a paced script keeps its pace there.
    const double nowMs = tabHidden_ ? std::min(emscripten_get_now(), pacer_.dueMs()) : emscripten_get_now();
    // Decided: whole milliseconds, never backwards, as the window program reads its clock.
    const double now = std::floor(nowMs - startMs_) / 1000.0;
    if (now > reading_) reading_ = now;
    machine().SetClock(reading_);
}

void WebHost::CountFrameForStatus() {
    ++statusFrames_;
    const double now = emscripten_get_now();
    if (now - statusMs_ < kStatusIntervalMs) return;
    std::string text =
        std::to_string(static_cast<int>(std::lround(statusFrames_ * 1000.0 / (now - statusMs_)))) + " fps";
    if (counters_.linesDrawn) text += ", " + std::to_string(counters_.linesDrawn()) + " lines";
    ShowStatus(text.c_str());
    statusMs_ = now;
    statusFrames_ = 0;
}

}  // namespace vyrex
