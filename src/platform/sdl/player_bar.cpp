// vyrex --play's bar, drawn over a copy of the picture the window presents: the time, the length, the speed, a pause.
#include "platform/sdl/player_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/rom_font.h"
#include "platform/sdl/overlay_drawing.h"

namespace vyrex {

namespace {

// Lays out a band along the foot of the picture, with the time at the left, the track in the
// middle and the speed and pause at the right. Drawing and click lookup both take the track from
// PlayerBarTrack, so they agree as long as they are given the same picture size. No state is kept
// between calls.
constexpr int kGlyphWidth = kOverlayGlyphWidth;
constexpr int kTrackHeight = 6;
// The widest words either side of the track: "MMM:SS.S / MMM:SS.S" and "x0.25 paused".
constexpr int kTimeChars = 19;
constexpr int kModeChars = 12;
constexpr uint32_t kTextColour = 0xFFF0F0F0u;
constexpr uint32_t kTrackColour = 0xFF707070u;
constexpr uint32_t kPlayedColour = 0xFFF0C040u;

// Cuts to whole tenths before splitting, so 59.96 gives 599 tenths and reads 0:59.9, never 0:60.0;
// negative times read as zero.
std::string Clock(double seconds) {
    const double tenths = std::floor(std::max(seconds, 0.0) * 10);
    const auto whole = static_cast<long long>(tenths);
    return fmt::format("{}:{:02}.{}", whole / 600, whole / 10 % 60, whole % 10);
}

}  // namespace

std::string PlayerBarTime(const PlayerBarState& state) { return Clock(state.seconds) + " / " + Clock(state.length); }

std::string PlayerBarMode(const PlayerBarState& state) {
    std::string mode = state.speed == 1 ? "" : fmt::format("x{}", state.speed);
    if (state.paused) mode += mode.empty() ? "paused" : " paused";
    return mode;
}

PixelRect PlayerBarTrack(int width, int height) {
    const int left = kOverlayMargin + kTimeChars * kGlyphWidth + kOverlayMargin;
    const int right = width - kOverlayMargin - kModeChars * kGlyphWidth - kOverlayMargin;
    // At least one pixel wide even on a narrow picture, as PartOfBarAt divides by this width.
    return {left, height - kPlayerBarHeight / 2 - kTrackHeight / 2, std::max(right - left, 1), kTrackHeight};
}

void DrawPlayerBar(std::vector<uint32_t>& pixels, int width, int height, const PlayerBarState& state) {
    const OverlayCanvas canvas{pixels, width, height};
    const int top = height - kPlayerBarHeight;
    DarkenBox(canvas, {0, top, width, kPlayerBarHeight});
    const int textTop = top + (kPlayerBarHeight - kFontHeight) / 2;
    DrawOverlayText(canvas, kOverlayMargin, textTop, PlayerBarTime(state), kTextColour);
    const PixelRect track = PlayerBarTrack(width, height);
    FillBox(canvas, track, kTrackColour);
    // A script without length shows a full track, which also avoids dividing by zero.
    const double part = state.length > 0 ? std::clamp(state.seconds / state.length, 0.0, 1.0) : 1.0;
    FillBox(canvas, {track.x, track.y, static_cast<int>(std::lround(part * track.w)), track.h}, kPlayedColour);
    DrawOverlayText(canvas, track.x + track.w + kOverlayMargin, textTop, PlayerBarMode(state), kTextColour);
}

std::optional<double> PartOfBarAt(int x, int y, int width, int height) {
    if (y < height - kPlayerBarHeight || y >= height || x < 0 || x >= width) return std::nullopt;
    const PixelRect track = PlayerBarTrack(width, height);
    // The right edge counts as on the track, so a click there gives exactly 1.0; the text areas
    // beside it give none.
    if (x < track.x || x > track.x + track.w) return std::nullopt;
    return static_cast<double>(x - track.x) / track.w;
}

}  // namespace vyrex
