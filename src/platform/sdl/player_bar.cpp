// vyrex --play's bar, drawn over a copy of the picture the window presents: the time, the length, the speed, a pause.
#include "platform/sdl/player_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/rom_font.h"

namespace vyrex {

namespace {

constexpr int kBandHeight = 24;
constexpr int kMargin = 8;
constexpr int kGlyphWidth = 8;
constexpr int kTrackHeight = 6;
// The widest words either side of the track: "MMM:SS.S / MMM:SS.S" and "x0.25 paused".
constexpr int kTimeChars = 19;
constexpr int kModeChars = 12;
constexpr uint32_t kTextColour = 0xFFF0F0F0u;
constexpr uint32_t kTrackColour = 0xFF707070u;
constexpr uint32_t kPlayedColour = 0xFFF0C040u;

std::string Clock(double seconds) {
    const double tenths = std::floor(std::max(seconds, 0.0) * 10);
    const auto whole = static_cast<long long>(tenths);
    return fmt::format("{}:{:02}.{}", whole / 600, whole / 10 % 60, whole % 10);
}

// The picture under the bar at half its brightness, so the words read over any flight.
void Darken(std::vector<uint32_t>& pixels, int width, int top, int height) {
    for (int y = std::max(top, 0); y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            p = 0xFF000000u | ((p >> 1) & 0x7F7F7Fu);
        }
    }
}

void Fill(std::vector<uint32_t>& pixels, int width, int height, const PixelRect& r, uint32_t colour) {
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, height); ++y) {
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, width); ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = colour;
    }
}

void Text(std::vector<uint32_t>& pixels, int width, int height, int left, int top, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* glyph = &kFont8x16[static_cast<uint8_t>(text[i]) * kFontHeight];
        for (int row = 0; row < kFontHeight; ++row) {
            for (int bit = 0; bit < kGlyphWidth; ++bit) {
                const int x = left + static_cast<int>(i) * kGlyphWidth + bit, y = top + row;
                if ((glyph[row] & (0x80 >> bit)) == 0 || x < 0 || y < 0 || x >= width || y >= height) continue;
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = kTextColour;
            }
        }
    }
}

}  // namespace

std::string PlayerBarTime(const PlayerBarState& state) { return Clock(state.seconds) + " / " + Clock(state.length); }

std::string PlayerBarMode(const PlayerBarState& state) {
    std::string mode = state.speed == 1 ? "" : fmt::format("x{}", state.speed);
    if (state.paused) mode += mode.empty() ? "paused" : " paused";
    return mode;
}

PixelRect PlayerBarTrack(int width, int height) {
    const int left = kMargin + kTimeChars * kGlyphWidth + kMargin;
    const int right = width - kMargin - kModeChars * kGlyphWidth - kMargin;
    return {left, height - kBandHeight / 2 - kTrackHeight / 2, std::max(right - left, 1), kTrackHeight};
}

void DrawPlayerBar(std::vector<uint32_t>& pixels, int width, int height, const PlayerBarState& state) {
    const int top = height - kBandHeight;
    Darken(pixels, width, top, height);
    const int textTop = top + (kBandHeight - kFontHeight) / 2;
    Text(pixels, width, height, kMargin, textTop, PlayerBarTime(state));
    const PixelRect track = PlayerBarTrack(width, height);
    Fill(pixels, width, height, track, kTrackColour);
    const double part = state.length > 0 ? std::clamp(state.seconds / state.length, 0.0, 1.0) : 1.0;
    Fill(pixels, width, height, {track.x, track.y, static_cast<int>(std::lround(part * track.w)), track.h},
         kPlayedColour);
    Text(pixels, width, height, track.x + track.w + kMargin, textTop, PlayerBarMode(state));
}

std::optional<double> PartOfBarAt(int x, int y, int width, int height) {
    if (y < height - kBandHeight || y >= height || x < 0 || x >= width) return std::nullopt;
    const PixelRect track = PlayerBarTrack(width, height);
    if (x < track.x || x > track.x + track.w) return std::nullopt;
    return static_cast<double>(x - track.x) / track.w;
}

}  // namespace vyrex
