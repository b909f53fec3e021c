// The window's overlays, off until asked for: the frame-time graph (F11) and the watch of console variables (Shift+F11).
#include "platform/sdl/overlays.h"

#include <SDL.h>

#include <algorithm>

#include "platform/rom_font.h"
#include "platform/sdl/frame_graph.h"
#include "platform/sdl/overlay_drawing.h"

namespace vyrex {

namespace {

constexpr uint32_t kWatchColour = 0xFFF0F0F0u;
// Decided: Shift+F11 with no variables named shows how to name them rather than nothing at all.
constexpr const char* kNothingWatched = "no variables watched: --watch-vars dx!,theta!";

}  // namespace

bool IsOverlayKey(const SDL_KeyboardEvent& key) { return IsOverlayScancode(key.keysym.scancode); }

void NoteOverlayKey(const SDL_KeyboardEvent& key, OverlayRequests& requests) {
    if (key.type != SDL_KEYDOWN || key.repeat || !IsOverlayKey(key)) return;
    if (key.keysym.mod & KMOD_SHIFT) requests.watch = !requests.watch;
    else requests.graph = !requests.graph;
}

int WatchPanelTop(int lines, int height) { return height - kPlayerBarClearance - lines * kFontHeight - 2 * kOverlayMargin; }

void DrawWatchPanel(std::vector<uint32_t>& pixels, int width, int height, const std::vector<std::string>& lines) {
    const OverlayCanvas canvas{pixels, width, height};
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const int count = static_cast<int>(lines.size());
    const int top = WatchPanelTop(count, height);
    DarkenBox(canvas, {kOverlayMargin, top, static_cast<int>(widest) * kOverlayGlyphWidth + 2 * kOverlayMargin,
                       count * kFontHeight + 2 * kOverlayMargin});
    for (int i = 0; i < count; ++i)
        DrawOverlayText(canvas, 2 * kOverlayMargin, top + kOverlayMargin + i * kFontHeight, lines[static_cast<size_t>(i)],
                        kWatchColour);
}

// The first watch given shows at once; a level's next flight, given the watch again, keeps what
// the player chose with Shift+F11.
void Overlays::Watch(WatchedLines lines) {
    lines_ = std::move(lines);
    if (lines_ && !watchGiven_) watch_ = true;
    watchGiven_ = watchGiven_ || static_cast<bool>(lines_);
}

void Overlays::Switch(const OverlayRequests& asked) {
    graph_ ^= asked.graph;
    watch_ ^= asked.watch;
}

void Overlays::DrawOver(std::vector<uint32_t>& pixels, int width, int height, double now) const {
    if (graph_) DrawFrameGraph({pixels, width, height}, times_, now);
    if (!watch_) return;
    const std::vector<std::string> lines = lines_ ? lines_() : std::vector<std::string>{kNothingWatched};
    if (!lines.empty()) DrawWatchPanel(pixels, width, height, lines);
}

double OverlayClock() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace vyrex
