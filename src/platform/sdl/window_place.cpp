// Where the window opens on the displays there are, and what of its place is remembered at the end.
#include "platform/sdl/window_place.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace vyrex {

namespace {

// The largest whole multiple of the game's screen that leaves room on the display.
int OpeningScale(const PixelRect& usable) {
    return std::max(1, std::min((usable.w - 64) / kScreenW, (usable.h - 96) / kScreenH));
}

int64_t Overlap(const PixelRect& a, const PixelRect& b) {
    const int64_t w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int64_t h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The display that holds most of the rectangle; -1 when it lies on none.
int MostOf(const PixelRect& window, const std::vector<DisplayArea>& displays) {
    int most = -1;
    int64_t mostArea = 0;
    for (size_t d = 0; d < displays.size(); ++d) {
        const int64_t area = Overlap(window, displays[d].bounds);
        if (area > mostArea) {
            most = static_cast<int>(d);
            mostArea = area;
        }
    }
    return most;
}

// No larger than the display's usable area, though never below the window's own least size.
void HoldSize(WindowPlace& place, const PixelRect& usable) {
    place.width = std::max(kMinWindowW, std::min(place.width, usable.w));
    place.height = std::max(kMinWindowH, std::min(place.height, usable.h));
}

int HoldInto(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

PixelRect AsRect(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

// Decided: the window is held to the display it opens on, and a remembered place to the
// display that holds most of it, so no start opens it out of sight; the file keeps what the
// player chose, for a larger display or one plugged in again.
WindowPlace PlaceOnDisplays(const WindowSettings& settings, const std::vector<DisplayArea>& displays) {
    WindowPlace place;
    place.fullscreen = settings.fullscreen;
    const bool sized = settings.width > 0 && settings.height > 0;
    if (displays.empty()) {
        place.width = sized ? settings.width : kScreenW;
        place.height = sized ? settings.height : kScreenH;
        place.position = settings.position.value_or(WindowPosition{});
        return place;
    }
    place.display = settings.display < static_cast<int>(displays.size()) ? settings.display : 0;
    const int scale = OpeningScale(displays[static_cast<size_t>(place.display)].usable);
    place.width = sized ? settings.width : kScreenW * scale;
    place.height = sized ? settings.height : kScreenH * scale;
    if (settings.position) {
        const int on = MostOf({settings.position->x, settings.position->y, place.width, place.height}, displays);
        if (on >= 0) {
            const PixelRect& usable = displays[static_cast<size_t>(on)].usable;
            place.display = on;
            HoldSize(place, usable);
            place.position = {HoldInto(settings.position->x, place.width, usable.x, usable.w),
                              HoldInto(settings.position->y, place.height, usable.y, usable.h)};
            return place;
        }
    }
    const PixelRect& usable = displays[static_cast<size_t>(place.display)].usable;
    HoldSize(place, usable);
    place.position = {usable.x + (usable.w - place.width) / 2, usable.y + (usable.h - place.height) / 2};
    return place;
}

std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> displays;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds, usable;
        if (SDL_GetDisplayBounds(d, &bounds) != 0) break;
        if (SDL_GetDisplayUsableBounds(d, &usable) != 0) usable = bounds;
        displays.push_back({AsRect(bounds), AsRect(usable)});
    }
    return displays;
}

WindowSettings SettingsAtExit(WindowSettings started, const WindowPlace& asked, const WindowPlace& now) {
    if (now.width != asked.width || now.height != asked.height) {
        started.width = now.width;
        started.height = now.height;
    }
    if (now.position != asked.position) started.position = now.position;
    if (now.display != asked.display) started.display = now.display;
    if (now.fullscreen != asked.fullscreen) started.fullscreen = now.fullscreen;
    return started;
}

}  // namespace vyrex
