// The browser host: the page's canvas for a monitor, its keys and mouse, its clock, 60 flips a second.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_schedule.h"
#include "platform/host.h"
#include "platform/web/dom_input.h"

namespace vyrex {

// Where the page stands, for its test mode.
enum class WebPhase { KeyWait = 1, Running = 2, Held = 3, Ended = 4 };

class WebHost : public Host {
public:
    struct GameCounters {
        std::function<uint64_t()> framesBegun;
        std::function<int32_t()> linesDrawn;
    };

    // In the test mode every flip holds until the test lets more frames run, and the clock
    // steps 1/60 s a frame as vyrex-headless's does, so the same input gives the same pictures.
    explicit WebHost(bool testMode);
    void WatchGame(GameCounters counters) { counters_ = std::move(counters); }

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override;

    // After a flight: the page says how it ended and the host waits until the player asks for another.
    void OfferAgain(const std::string& text);

    // The page's events (browser_events.cpp). KeyDown returns whether the browser has the key too.
    // Between two flights there is no machine: the game takes none of the browser's events.
    bool KeyDown(const DomKey& key) { return !hasMachine() || input_.KeyDown(machine(), key); }
    void KeyUp(std::string_view code) {
        if (hasMachine()) input_.KeyUp(machine(), code);
    }
    void FocusLost() {
        if (hasMachine()) input_.FocusLost(machine());
    }
    void Mouse(double x, double y, double width, double height, int buttons) {
        if (hasMachine()) input_.Mouse(machine(), x, y, width, height, buttons);
    }

    // The newest picture for the canvas (canvas_drawing.cpp), its pixels' bytes red, green, blue
    // and opaque; the serial grows with every new one.
    const std::vector<uint32_t>& picture() const { return rgba_; }
    int pictureWidth() const { return width_; }
    int pictureHeight() const { return height_; }
    uint64_t pictureSerial() const { return shownSerial_; }
    uint64_t drawnSerial() const { return drawnSerial_; }
    void Drawn(uint64_t serial) { drawnSerial_ = serial; }

    // The test mode (test_hooks.cpp).
    void AllowFrames(uint64_t count) { framesAllowed_ += count; }
    WebPhase phase() const { return phase_; }
    uint64_t framesBegun() const { return counters_.framesBegun ? counters_.framesBegun() : 0; }
    uint64_t keyEvents() const { return input_.keyEvents(); }

private:
    static constexpr uint64_t kMicrosecondsPerSecond = 1'000'000;
    static constexpr int kFramesPerSecond = 60;

    void NewPicture(const FrameView& picture);
    void HoldForTest();
    void TakeClockReading();
    void CountFrameForStatus();

    bool testMode_;
    GameCounters counters_;
    DomInput input_;
    FrameSchedule schedule_{kMicrosecondsPerSecond, kFramesPerSecond};
    WebPhase phase_ = WebPhase::Running;
    std::vector<uint32_t> rgba_;
    int width_ = 0, height_ = 0;
    uint64_t shownSerial_ = 0, drawnSerial_ = 0;
    uint64_t framesAllowed_ = 0;
    double startMs_;
    double reading_ = 0;
    double statusMs_;
    int statusFrames_ = 0;
};

}  // namespace vyrex
