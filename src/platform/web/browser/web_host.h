// The browser host: the page's canvas for a monitor, its keys, touch, pads and mouse, its clock, 60 flips a second.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/web/browser/canvas_picture.h"
#include "platform/web/dom_input.h"
#include "platform/web/refresh_pacer.h"
#include "platform/web/standard_pads.h"

namespace vyrex {

// Where the page stands, for its test mode.
enum class WebPhase { KeyWait = 1, Running = 2, Held = 3, Ended = 4 };

class WebPlayback;

// What the page's Record and Play controls ask (recording.js): a fresh flight recorded, or the
// recording at path played; or its levels (level_upload.js): the flights from now on started in
// the folder at path. The flight on show ends for it as the window's closing ends one.
struct PageRequest {
    enum class Kind { Record, Play, Level } kind;
    std::string path;
};

class WebHost : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    struct GameCounters {
        std::function<uint64_t()> framesBegun;
        std::function<int32_t()> linesDrawn;
        // The game's state dump, for the test mode.
        std::function<std::string()> stateDump;
    };

    // In the test mode every flip holds until the test lets more frames run, and the clock
    // steps 1/60 s a frame as vyrex-headless's does, so the same input gives the same pictures.
    explicit WebHost(bool testMode);
    // A new flight's frames count from 0, and so do the frames the test mode lets it run.
    void WatchGame(GameCounters counters) {
        counters_ = std::move(counters);
        framesAllowed_ = 0;
    }

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    // Asked for a recording or a played one, the flight ends as through Escape.
    bool QuitRequested() const override { return request_.has_value(); }

    // After a flight: the page says how it ended and the host waits until the player asks for another.
    void OfferAgain(const std::string& text);

    // What the page asks, taken once the flight has ended; a later ask replaces an earlier one.
    void Ask(PageRequest request);
    std::optional<PageRequest> TakeRequest() { return std::exchange(request_, std::nullopt); }
    bool asked() const { return request_.has_value(); }
    // The recording of the flight ends here, the flight going on.
    void EndRecording();
    // While a recording plays, the page's keys go to its player.
    void Watch(WebPlayback* playback) { watching_ = playback; }
    // A click on the player's bar at part (0 to 1) of it; any other part is the player's touch alone.
    void SeekPlayback(double part);

    // The page's events (browser_events.cpp). KeyDown returns whether the browser has the key too.
    // Between two flights there is no machine: the game takes none of the browser's events.
    bool KeyDown(const DomKey& key);
    void KeyUp(std::string_view code) {
        if (hasMachine()) input_.KeyUp(machine(), code);
    }
    void FocusLost() {
        if (hasMachine()) input_.FocusLost(machine());
    }
    void Mouse(double x, double y, double width, double height, int buttons) {
        if (hasMachine()) input_.Mouse(machine(), x, y, width, height, buttons);
    }
    // The page's touch controls and soft keyboard (browser_events.cpp).
    void ControlKey(const DomKey& key, bool pressed);
    void Typed(std::string_view utf8) {
        if (hasMachine() && !watching_) input_.Typed(machine(), utf8);
    }
    // A tap on the picture: while the game waits for a key it is one, as a phone has no other.
    void Tap();

    // The picture on the canvas drawn again, as the page's box changed.
    void Redraw();
    // The picture on the canvas at its own size, its bytes red, green, blue and opaque, row after row.
    const uint32_t* ShownRgba();
    // The canvas's picture, which a recording's player draws on too.
    CanvasPicture& picture() { return picture_; }

    // Every picture the host is given is drawn on the canvas at once, but a hidden tab's frames,
    // which draw nothing; the serials count them.
    uint64_t pictureSerial() const { return shownSerial_; }
    uint64_t drawnSerial() const { return drawnSerial_; }

    // The test mode (test_hooks.cpp).
    void AllowFrames(uint64_t count) { framesAllowed_ += count; }
    WebPhase phase() const { return phase_; }
    uint64_t framesBegun() const { return counters_.framesBegun ? counters_.framesBegun() : 0; }
    uint64_t keyEvents() const { return input_.keyEvents(); }
    std::string StateDump() const { return counters_.stateDump ? counters_.stateDump() : std::string(); }

private:
    void NewPicture(const FrameView& picture);
    void AwaitFrameTime();
    void NextRefresh();
    void WaitUntilShown();
    void ReadPads();
    void HoldForTest();
    void TakeClockReading();
    void CountFrameForStatus();

    bool testMode_;
    GameCounters counters_;
    DomInput input_;
    StandardPads pads_;
    RefreshPacer pacer_{kFramesPerSecond};
    // The refresh the game runs in, while it has not let the browser run since.
    double refreshMs_ = 0;
    bool inRefresh_ = false;
    bool tabHidden_ = false;  // as the page said at the refresh or tick the game runs in
    WebPhase phase_ = WebPhase::Running;
    size_t padSlots_ = 0;
    CanvasPicture picture_;
    uint64_t shownSerial_ = 0, drawnSerial_ = 0;
    uint64_t framesAllowed_ = 0;
    std::optional<PageRequest> request_;
    WebPlayback* watching_ = nullptr;
    double startMs_;
    double reading_ = 0;
    double statusMs_;
    int statusFrames_ = 0;
};

}  // namespace vyrex
