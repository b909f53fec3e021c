// What vyrex --play's window is given: the script's page, and over a copy of it the player's bar and the overlays.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/player_controls.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/player_bar.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video_hardware.h"

namespace vyrex {

class PlaybackPicture {
public:
    // The bar is shown while the controls say the player is about.
    explicit PlaybackPicture(const PlayerControls& controls) : controls_(controls) {}
    PlaybackPicture(const PlaybackPicture&) = delete;
    PlaybackPicture& operator=(const PlaybackPicture&) = delete;

    // A picture of the game's, through the colour table as the game's window shows it.
    void Show(SdlWindow& window, const FrameView& picture, const PlayerBarState& bar);
    void Blank(SdlWindow& window, int width, int height, const PlayerBarState& bar);
    // The page of the run's flip of that count, withheld while nobody can see the window.
    void ShowPage(SdlWindow& window, const FrameView& page, uint64_t flip, const PlayerBarState& bar);
    // Shows the page on show again where the bar or the overlays would look otherwise than they do;
    // lastPage is the run's page of flip flips, the last it came to.
    void PresentAgainIfChanged(SdlWindow& window, uint64_t flips, const FrameView& lastPage, const PlayerBarState& bar);
    void SwitchOverlays(const OverlayRequests& asked);
    // A fresh run of the script: no page of the last run is withheld any more.
    void NewRun() { withheldAt_.reset(); }
    // The player did something the bar shows.
    void Touched() { barChanged_ = true; }

    const std::vector<uint32_t>& shown() const { return shown_; }
    const std::vector<uint32_t>& presented() const { return overlaid_ ? presented_ : shown_; }
    int width() const { return shownWidth_; }
    int height() const { return shownHeight_; }
    Overlays& overlays() { return overlays_; }
    const Overlays& overlays() const { return overlays_; }

private:
    void ShowPixels(SdlWindow& window, int width, int height, const PlayerBarState& bar);

    const PlayerControls& controls_;
    bool barDrawn_ = false;
    bool barChanged_ = false;  // the player did something since the bar was last drawn
    int shownWidth_ = 0, shownHeight_ = 0;
    std::vector<uint32_t> presented_;  // the copy the bar and the overlays are drawn over
    bool overlaid_ = false;
    Overlays overlays_;
    bool overlaysChanged_ = false;  // switched since the page on show was presented
    std::optional<uint64_t> withheldAt_;  // the flip whose page came while nobody could see the window
    std::vector<uint32_t> shown_;
};

}  // namespace vyrex
