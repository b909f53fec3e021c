// The window of vyrex --play: a script's pages shown at the pace of its clock, the player's keys kept from the game.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/memory/memory_host.h"
#include "platform/sdl/capture_keys.h"
#include "platform/sdl/idle_pointer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// The script feeds the machine its keys and its clock, as it does headless; the window only
// shows. Of the player's keys, Esc stops the watching (as closing the window does), Alt+Enter
// and the capture keys work as in the game's window, and every other key is dropped.
class SdlPlayback : public MemoryHost {
public:
    // asFastAsItCan: no pacing and no waiting for the display's refresh, for the timedemo. The
    // window opens as the player's settings say.
    explicit SdlPlayback(bool asFastAsItCan, const WindowSettings& settings = {});
    SdlPlayback(const SdlPlayback&) = delete;
    SdlPlayback& operator=(const SdlPlayback&) = delete;

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    bool HasDisplay() const override { return window_ != nullptr; }
    std::string FailureReason() const override { return failure_; }
    bool QuitRequested() const override { return stop_; }

    void WatchFlips(FlipWatcher watcher) { flipWatcher_ = std::move(watcher); }
    // Waits, the window still answering, until the script's clock has been reached.
    void HoldUntilNow();
    // The script's clock, as the run's machine reads it, or last read it once the run is over.
    double Seconds() const;
    // The last picture shown, 0xAARRGGBB, through the colour table as the game's window shows it.
    const std::vector<uint32_t>& shownPixels() const { return shown_; }
    // The title says so while an animation is being captured.
    void ShowCapturing(bool capturing);
    const std::string& title() const { return title_; }

private:
    void PaceTo(double seconds);
    void Pump();
    void Handle(const SDL_Event& e);
    void ShowPixels(int width, int height);
    void SetTitle(std::string title);

    // SDL's video first, so that it outlives the window made on it.
    SdlVideo video_;
    std::unique_ptr<SdlWindow> window_;
    std::string failure_;
    double seconds_ = 0;
    bool asFastAsItCan_;
    uint64_t startCounter_ = 0;
    bool stop_ = false;
    CaptureRequests asked_;
    FlipWatcher flipWatcher_;
    StillPicture still_;
    IdlePointer pointer_{0};
    std::string title_;
    std::vector<uint32_t> shown_;
};

}  // namespace vyrex
