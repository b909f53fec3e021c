// What vyrex --play's window is given: the script's page, and over a copy of it the player's bar and the overlays.
#include "platform/sdl/playback_picture.h"

#include <SDL.h>

#include <utility>

#include "platform/shown_colours.h"

namespace vyrex {

void PlaybackPicture::Show(SdlWindow& window, const FrameView& picture, const PlayerBarState& bar) {
    ShownPixels(picture, PixelLayout::Argb, shown_);
    ShowPixels(window, picture.width, picture.height, bar);
}

void PlaybackPicture::Blank(SdlWindow& window, int width, int height, const PlayerBarState& bar) {
    shown_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    ShowPixels(window, width, height, bar);
}

// A window nobody can see is given no pictures, so watching costs no more than the script's frames;
// seen again, it gets the page on show at once, whether or not another follows.
void PlaybackPicture::ShowPage(SdlWindow& window, const FrameView& page, uint64_t flip, const PlayerBarState& bar) {
    withheldAt_.reset();
    if (!window.Seen()) {
        withheldAt_ = flip;
        return;
    }
    ShownPixels(page, PixelLayout::Argb, shown_);
    ShowPixels(window, page.width, page.height, bar);
}

// The window is given a copy of the picture, the bar drawn over it while the player is about; the
// picture itself when nothing is drawn over it.
void PlaybackPicture::ShowPixels(SdlWindow& window, int width, int height, const PlayerBarState& bar) {
    shownWidth_ = width;
    shownHeight_ = height;
    barDrawn_ = controls_.BarShown(SDL_GetTicks64());
    const double now = OverlayClock();
    overlays_.times().Presented(now);
    overlaysChanged_ = false;
    overlaid_ = barDrawn_ || overlays_.any();
    if (!overlaid_) return window.Show(shown_, width, height);
    presented_ = shown_;
    if (barDrawn_) DrawPlayerBar(presented_, width, height, bar);
    overlays_.DrawOver(presented_, width, height, now);
    window.Show(presented_, width, height);
}

// A page held on show (paused, or a slow frame) gets the bar back, loses it, or shows what the
// player changed, without waiting for the next page.
void PlaybackPicture::PresentAgainIfChanged(SdlWindow& window, uint64_t flips, const FrameView& lastPage,
                                            const PlayerBarState& bar) {
    if (!window.Seen()) return;
    if (withheldAt_) {
        // The page withheld while nobody could see the window is shown once it is seen, while it is
        // still the one on show; one withheld before the page now waiting for its time is not.
        if (*withheldAt_ == flips && lastPage.pixels) ShowPage(window, lastPage, flips, bar);
        return;
    }
    if (shown_.empty()) return;
    const bool wanted = controls_.BarShown(SDL_GetTicks64());
    if (wanted != barDrawn_ || (wanted && std::exchange(barChanged_, false)) || overlaysChanged_)
        ShowPixels(window, shownWidth_, shownHeight_, bar);
}

void PlaybackPicture::SwitchOverlays(const OverlayRequests& asked) {
    if (!asked.graph && !asked.watch) return;
    overlays_.Switch(asked);
    overlaysChanged_ = true;
}

}  // namespace vyrex
