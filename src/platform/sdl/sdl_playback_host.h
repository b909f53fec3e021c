// The window of vyrex --play: a script's pages shown at the pace of its clock, the player's keys kept from the game.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory/memory_host.h"
#include "platform/player_controls.h"
#include "platform/sdl/capture_keys.h"
#include "platform/sdl/idle_pointer.h"
#include "platform/sdl/input_events.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/playback_picture.h"
#include "platform/sdl/player_bar.h"
#include "platform/sdl/player_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// The script feeds the machine its keys and its clock, as it does headless; the window only
// shows. Of the player's keys, Esc stops the watching (as closing the window does), Alt+Enter
// and the capture keys work as in the game's window, the player's (PlayerControls) pause, step,
// speed and seek, and every other key is dropped. A seek stops the run: the caller runs the
// script afresh from its start (BeginRun), and the pages before the seek's clock are not shown.
class SdlPlayback : public MemoryHost {
public:
    // asFastAsItCan: no pacing and no waiting for the display's refresh, for the timedemo. The
    // window opens as the player's settings say.
    explicit SdlPlayback(bool asFastAsItCan, const WindowSettings& settings = {});
    SdlPlayback(const SdlPlayback&) = delete;
    SdlPlayback& operator=(const SdlPlayback&) = delete;

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    // The time between two flips is the game's frame, measured for the frame-time graph.
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    void LeaveGraphics() override;
    bool HasDisplay() const override { return window_ != nullptr; }
    std::string FailureReason() const override { return failure_; }
    bool QuitRequested() const override;
    // Taken over, the clock is the real one from the page taken over on, whatever the script says.
    void SetClock(double seconds) override;

    void WatchFlips(FlipWatcher watcher) { flipWatcher_ = std::move(watcher); }
    // The script's clock at its end, which the bar measures against.
    void SetLength(double seconds) { length_ = seconds; }
    // A fresh run of the script begins; its pages show from the first flip at or after from on.
    // With takeOverAt, the run's flip of that count is the page taken over: from there the
    // player's keys, pad and mouse drive the game through SDL, as in the game's window, and
    // onTakeOver is told the machine (to record what follows).
    void BeginRun(double from, uint64_t takeOverAt = 0, std::function<void(Machine&)> onTakeOver = {});
    // How many flips the run had come to when the player pressed T, which stopped it; none
    // when the run ended otherwise.
    std::optional<uint64_t> TakeTakeOver() { return std::exchange(takeOverAsked_, std::nullopt); }
    // The frames begun since the page taken over, as a recording of the flight counts them at a flip.
    uint64_t framesTakenOver() const { return flips_ + 1 - takeOverAt_; }
    // The run taken over is over: what recorded it is ended while the machine is still there.
    void EndTakeOver();
    // The clock a seek asked for, which stopped the run; none when the run ended otherwise.
    std::optional<double> TakeSeek();
    // The last flip was skipped on the way to a seek.
    bool skipping() const { return skipping_; }
    // Waits, the window still answering, until the script's clock has been reached.
    void HoldUntilNow();
    // The script's clock, as the run's machine reads it, or last read it once the run is over.
    double Seconds() const;
    // The last picture shown, 0xAARRGGBB, through the colour table as the game's window shows it;
    // the bar is drawn only over the copy the window presents.
    const std::vector<uint32_t>& shownPixels() const { return picture_.shown(); }
    // What the window was last given: the picture with the bar over it while it is shown.
    const std::vector<uint32_t>& presentedPixels() const { return picture_.presented(); }
    // The lines of the watch of console variables, read for each picture presented; on from the start.
    void WatchVariables(WatchedLines lines) { picture_.overlays().Watch(std::move(lines)); }
    const Overlays& overlays() const { return picture_.overlays(); }
    const SdlWindow* window() const { return window_.get(); }
    // The title says so while an animation is being captured, and while a flight taken over is recorded.
    void ShowCapturing(bool capturing);
    void ShowRecording(bool recording);
    const std::string& title() const { return title_; }

private:
    void PaceTo(double seconds);
    void FlipPage(const FrameView& page);
    void FlipTakenOver(const FrameView& page);
    void TakeOver();
    double LiveSeconds() const;
    void Anchor();
    void WaitWhilePaused();
    void Pump();
    void Handle(const SDL_Event& e);
    void Touched();
    void Clicked(const SDL_MouseButtonEvent& e);
    // The bar's numbers for the page on show.
    PlayerBarState Bar() const { return {seconds_, length_, controls_.speed(), controls_.paused()}; }
    void PresentAgainIfBarChanged();
    void ShowTitle();

    // SDL's video first, so that it outlives the window made on it.
    SdlVideo video_;
    std::unique_ptr<SdlWindow> window_;
    std::string failure_;
    double seconds_ = 0;
    bool asFastAsItCan_;
    // The pace: the script's clock anchorSeconds_ was on show at the counter's anchorCounter_.
    uint64_t anchorCounter_ = 0;
    double anchorSeconds_ = 0;
    bool stop_ = false;
    PlayerControls controls_;
    double length_ = 0;
    double skipUntil_ = 0;
    bool skipping_ = false;
    WindowSettings settings_;
    uint64_t flips_ = 0;  // in this run
    uint64_t takeOverAt_ = 0;
    std::optional<uint64_t> takeOverAsked_;
    std::function<void(Machine&)> onTakeOver_;
    std::unique_ptr<InputEvents> input_;  // the player's input once taken over
    uint64_t liveCounter_ = 0;  // the counter when the page taken over was shown
    double liveBase_ = 0;  // and the script's clock then
    bool liveClockStarted_ = false;
    CaptureRequests asked_;
    FlipWatcher flipWatcher_;
    StillPicture still_;
    IdlePointer pointer_{0};
    std::string title_;
    bool takenOver_ = false;
    bool recording_ = false;
    bool capturing_ = false;
    PlaybackPicture picture_{controls_};
};

}  // namespace vyrex
