// The SDL2 host: a real window, real keys and mouse, and a clock held still from one page flip to the next.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/capture_keys.h"
#include "platform/sdl/input_events.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

class FramePacer;

class SdlHost : public Host {
public:
    explicit SdlHost(const WindowSettings& settings = {});
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    bool HasDisplay() const override { return window_ != nullptr; }
    std::string FailureReason() const override { return failure_; }
    bool QuitRequested() const override { return endingFlight_ || (input_ && input_->quit()); }
    // Whether the player closed the window, as against a flight ended by EndFlight.
    bool Closed() const { return input_ && input_->quit(); }

    // The window program ends the flight as a closed window would, to start the game afresh on
    // the same window: it stays on show, and the next game's welcome goes on without a key.
    void EndFlight() { endingFlight_ = true; }
    void NextFlight();
    // What was dropped onto the window since the last call.
    std::vector<std::string> TakeDroppedPaths();
    // The level played, named in the title, and a short line of news after it; "" for none.
    void NameLevel(const std::string& name);
    void ShowNotice(const std::string& notice);

    // What the title shows, read from the game that runs on us.
    void WatchLines(std::function<int32_t()> linesDrawn) { linesDrawn_ = std::move(linesDrawn); }
    // The title says so while the session is recorded, as it does while an animation is captured.
    void ShowRecording(bool recording);
    void ShowCapturing(bool capturing);
    // Told of every flip, after its input, with the clock reading of the frames ahead; and of F12
    // on the welcome screen, with the welcome as shown.
    void WatchFlips(FlipWatcher watcher) { flipWatcher_ = std::move(watcher); }
    // The lines of the watch of console variables, read for each picture presented; on from the start.
    void WatchVariables(WatchedLines lines) { overlays_.Watch(std::move(lines)); }
    const Overlays& overlays() const { return overlays_; }
    // The game's clock: every reading of one frame is the same, so a recorded frame replays with
    // the clock it saw.
    double Seconds() const { return reading_; }

    bool videoUp() const { return window_ != nullptr; }
    // The last picture shown, 0xAARRGGBB, and its size: what went through the colour table.
    const std::vector<uint32_t>& shownPixels() const { return shown_; }
    // What the window was last given: the shown picture, with the overlays over it while one is on.
    const std::vector<uint32_t>& presentedPixels() const { return overlaid_ ? presented_ : shown_; }
    int shownWidth() const { return shownW_; }
    int shownHeight() const { return shownH_; }
    const SdlWindow* window() const { return window_.get(); }
    const std::string& title() const { return title_; }

private:
    void ShowPicture(const std::vector<uint32_t>& pixels, int width, int height);
    void WaitUntilSeen();
    // lateMs: how long after its place on the grid the frame begins, read as that place.
    void TakeClockReading(uint64_t lateMs = 0);
    void CountFrameForTitle();
    void ShowTitle();
    void CaptureStill();

    // SDL's video first, so that it outlives the window and the input made on it.
    SdlVideo video_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FramePacer> pacer_;
    std::unique_ptr<InputEvents> input_;
    std::string failure_;
    uint64_t startTicks_ = 0;  // moved on by the time the flight waited for its window
    double reading_ = 0;
    bool pauseWhenHidden_ = false;

    std::vector<uint32_t> shown_;
    int shownW_ = 0, shownH_ = 0;
    Overlays overlays_;
    std::vector<uint32_t> presented_;  // the copy the overlays are drawn over
    bool overlaid_ = false;
    StillPicture still_;
    std::function<int32_t()> linesDrawn_;
    bool recording_ = false;
    FlipWatcher flipWatcher_;
    uint64_t titleTicks_ = 0;
    int titleFrames_ = 0;
    std::string rate_;  // the frame rate and lines of the last second, once one has passed
    bool capturing_ = false;
    std::string title_;
    bool endingFlight_ = false;
    bool restarted_ = false;
    std::string level_, notice_;
};

}  // namespace vyrex
