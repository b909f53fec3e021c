// The browser host: the page's canvas for a monitor, its keys and mouse, its clock, 60 flips a second.
#include "platform/web/browser/web_host.h"

#include <emscripten.h>

#include <cmath>

#include "platform/machine.h"
#include "platform/shown_colours.h"

namespace vyrex {

namespace {

// vyrex-headless's clock step when its script sets none.
constexpr double kTestTick = 1.0 / 60.0;
constexpr unsigned kKeyWaitSliceMs = 20;
constexpr unsigned kTestHoldSliceMs = 2;
constexpr double kStatusIntervalMs = 1000;

EM_JS(void, ShowStatus, (const char* text), { Module.vyrexPage.status(UTF8ToString(text)); });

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
    NewPicture(page);
    CountFrameForStatus();
    if (testMode_) {
        HoldForTest();
    } else {
        // Even a flip right on time lets the page draw and deliver its events before the next frame.
        const auto now = static_cast<uint64_t>(emscripten_get_now() * 1000.0);
        const uint64_t next = schedule_.NextStart(now);
        emscripten_sleep(static_cast<unsigned>(std::ceil(static_cast<double>(next - now) / 1000.0)));
    }
    TakeClockReading();
}

void WebHost::WaitForKey() {
    phase_ = WebPhase::KeyWait;
    ShowStatus("Press a key to start");
    const uint64_t pressesBefore = input_.presses();
    while (input_.presses() == pressesBefore) emscripten_sleep(kKeyWaitSliceMs);
    phase_ = WebPhase::Running;
    ShowStatus("");
    // The frame rate is counted from the start of the flight, not from the page's opening.
    statusMs_ = emscripten_get_now();
    statusFrames_ = 0;
    TakeClockReading();
}

void WebHost::LeaveGraphics() { phase_ = WebPhase::Ended; }

void WebHost::OfferAgain(const std::string& text) {
    phase_ = WebPhase::Ended;
    ShowStatus("");
    AwaitFlyAgain(text.c_str());
    phase_ = WebPhase::Running;
}

void WebHost::NewPicture(const FrameView& picture) {
    ShownPixels(picture, PixelLayout::RgbaBytes, rgba_);
    width_ = picture.width;
    height_ = picture.height;
    ++shownSerial_;
}

void WebHost::HoldForTest() {
    while (framesBegun() > framesAllowed_) {
        phase_ = WebPhase::Held;
        emscripten_sleep(kTestHoldSliceMs);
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
    // Decided: whole milliseconds, never backwards, as the window program reads its clock.
    const double now = std::floor(emscripten_get_now() - startMs_) / 1000.0;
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
