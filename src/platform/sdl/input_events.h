// The SDL2 host's input: keys, gamepads, text and mouse posted to the machine as the PC's devices sent them, window events.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/quick_taps.h"
#include "platform/sdl/capture_keys.h"
#include "platform/sdl/flight_key_map.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/idle_pointer.h"
#include "platform/sdl/overlays.h"
#include "platform/sdl/window_settings.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace vyrex {

class Machine;
class SdlWindow;

class InputEvents {
public:
    // Where the events are taken: at the page flip the next flip redraws the window anyway, in
    // the key wait nothing else would.
    enum class Moment { Wait, Flip };

    // The flight keys the player chose, and the gamepads with their dead zone.
    InputEvents(SdlWindow& window, const WindowSettings& settings);

    // Every event waiting, in order.
    void Pump(Machine& machine, Moment moment);
    void Handle(const SDL_Event& e, Machine& machine, Moment moment);
    // What changed without an event: a gamepad's start button held long enough, a pointer at rest.
    void Tick(Machine& machine);
    // The game has run a frame: the releases of keys tapped before it go to the key table now.
    void FrameRan(Machine& machine);

    // The window was closed.
    bool quit() const { return quit_; }
    // Whether a key went down, repeats aside, since the last ForgetKeyPress.
    bool keyPressed() const { return keyPressed_; }
    void ForgetKeyPress() { keyPressed_ = false; }
    // What the capture keys asked for since the last call.
    CaptureRequests TakeCaptureRequests() { return std::exchange(captureRequests_, {}); }
    // Whether F12 asked for a picture since the last call; an animation asked for stays asked.
    bool TakePictureRequest() { return std::exchange(captureRequests_.picture, false); }
    // What the overlay keys asked for since the last call.
    OverlayRequests TakeOverlayRequests() { return std::exchange(overlayRequests_, {}); }
    // The paths of the files and folders dropped onto the window since the last call, in order.
    std::vector<std::string> TakeDroppedPaths() { return std::exchange(dropped_, {}); }

private:
    void KeyDown(const SDL_KeyboardEvent& key, Machine& machine);
    void KeyUp(const SDL_KeyboardEvent& key, Machine& machine);
    void PadKeys(const std::vector<KeyChange>& changes, Machine& machine);
    void Text(const char* text, Machine& machine);
    void Mouse(double pointX, double pointY, Machine& machine);
    // Posts one key to the machine, a quick tap's release held for the next flip.
    void PostKey(const std::vector<uint8_t>& bytes, const std::string& entry, Machine& machine);

    SdlWindow& window_;
    FlightKeyNames keyNames_;
    FlightKeyMap keyMap_;
    Gamepads gamepads_;
    QuickTaps taps_;
    IdlePointer pointer_;
    bool quit_ = false;
    bool keyPressed_ = false;
    uint32_t mouseButtons_ = 0;
    CaptureRequests captureRequests_;
    OverlayRequests overlayRequests_;
    std::vector<std::string> dropped_;
};

}  // namespace vyrex
