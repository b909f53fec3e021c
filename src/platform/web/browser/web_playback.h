// The page's player of a recording: its pages on the canvas at the pace of its clock, the player's keys kept from the game.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory/memory_host.h"
#include "platform/web/browser/canvas_picture.h"
#include "platform/player_controls.h"

namespace vyrex {

// The script feeds the machine its keys and its clock, as it does headless; the page only shows,
// and its bar (recording.js) is told where the player stands. The player's keys pause, step, set
// the speed and seek as in vyrex --play; Escape, or anything else the page is asked for, stops
// the watching. A seek stops the run: the caller runs the script afresh (BeginRun) and the pages
// before the seek's clock are not shown.
class WebPlayback : public MemoryHost {
public:
    // length: the script's clock at its end. elsewhere: whether the page was asked for something else.
    // canvas: the page's picture, which the game's host draws on too.
    WebPlayback(double length, std::function<bool()> elsewhere, CanvasPicture& canvas);
    // The bar goes with the player.
    ~WebPlayback() override;
    WebPlayback(const WebPlayback&) = delete;
    WebPlayback& operator=(const WebPlayback&) = delete;

    void Show(const FrameView& picture) override;
    void Blank(int width, int height) override;
    void Flip(const FrameView& page) override;
    void WaitForKey() override;
    bool QuitRequested() const override;

    // A fresh run of the script begins; its pages show from the first flip at or after from on.
    void BeginRun(double from);
    // The clock a seek asked for, which stopped the run; none when the run ended otherwise.
    std::optional<double> TakeSeek() { return controls_.TakeSeek(); }
    // Waits, the page still answering, until the script's clock has been reached.
    void HoldUntilNow();
    // The script's clock, as the run's machine reads it, or last read it once the run is over.
    double Seconds() const;

    // The page's keys by KeyboardEvent.code: true for the player's (Escape stops the watching).
    bool Key(std::string_view code);
    // A click or a tap on the bar, at part (0 to 1) of its length.
    void SeekToPart(double part);
    // Any input of the player's, which brings the bar back.
    void Touched();
    // Said beside the bar while the recording plays.
    void Warn(const std::string& text);

private:
    void ShowPicture(const FrameView& picture);
    void PaceTo(double seconds);
    void WaitWhilePaused();
    void Anchor();
    void NextRefresh();
    void Report();

    double length_;
    std::function<bool()> elsewhere_;
    PlayerControls controls_;
    bool stop_ = false;
    double seconds_ = 0;
    double skipUntil_ = 0;
    bool skipping_ = false;
    uint64_t flips_ = 0;  // in this run
    uint64_t skippedFlips_ = 0;
    // The pace: the script's clock anchorSeconds_ was on show at the page's time anchorMs_.
    double anchorMs_ = 0;
    double anchorSeconds_ = 0;
    double refreshMs_ = 0;
    CanvasPicture& canvas_;
    std::vector<double> reported_;
};

}  // namespace vyrex
