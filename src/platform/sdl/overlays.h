// The window's overlays, off until asked for: the frame-time graph (F11) and the watch of console variables (Shift+F11).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/frame_times.h"

struct SDL_KeyboardEvent;

namespace vyrex {

// What the overlay keys asked for since they were last looked at: each a switch on or off.
struct OverlayRequests {
    bool graph = false;
    bool watch = false;
};

// Whether the key of this SDL scancode is the overlays' key, whatever is held with it; the game
// never gets it, pressed or released.
bool IsOverlayScancode(int scancode);
bool IsOverlayKey(const SDL_KeyboardEvent& key);
// Notes what an overlay key's press asks for; a held key's repeats ask nothing more.
void NoteOverlayKey(const SDL_KeyboardEvent& key, OverlayRequests& requests);

// The lines the watch shows, read afresh for each picture presented.
using WatchedLines = std::function<std::vector<std::string>()>;

// Where the watch's lines lie on a picture of width x height: at the left, clear of the player's bar.
int WatchPanelTop(int lines, int height);
void DrawWatchPanel(std::vector<uint32_t>& pixels, int width, int height, const std::vector<std::string>& lines);

// The overlays of one window: which are on, and what they show. They are drawn only over the
// copy the window presents, never into the pages the game and the captures see.
class Overlays {
public:
    // The watch's source; a watch given is on from the start.
    void Watch(WatchedLines lines);
    void Switch(const OverlayRequests& asked);
    bool any() const { return graph_ || watch_; }
    bool graphShown() const { return graph_; }
    bool watchShown() const { return watch_; }
    // The measures the host takes, by OverlayClock.
    FrameTimes& times() { return times_; }
    // Draws the overlays that are on over pixels (0xAARRGGBB, width x height); now is the clock
    // the times were taken by.
    void DrawOver(std::vector<uint32_t>& pixels, int width, int height, double now) const;

private:
    FrameTimes times_;
    WatchedLines lines_;
    bool graph_ = false;
    bool watch_ = false;
    bool watchGiven_ = false;  // a watch was given once: later flights keep the player's choice
};

// The host's clock for the measures: SDL's performance counter in seconds.
double OverlayClock();

}  // namespace vyrex
