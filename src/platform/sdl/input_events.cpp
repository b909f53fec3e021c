// The SDL2 host's input: keys, gamepads, text and mouse posted to the machine as the PC's devices sent them, window events.
#include "platform/sdl/input_events.h"

#include <SDL.h>

#include "platform/machine.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_input.h"

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;

}  // namespace

InputEvents::InputEvents(SdlWindow& window, const WindowSettings& settings)
    : window_(window),
      keyNames_(settings.keys),
      keyMap_(keyNames_, FindKeyInLayout),
      gamepads_(settings.deadZone),
      pointer_(SDL_GetTicks64()) {}

void InputEvents::Pump(Machine& machine, Moment moment) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, machine, moment);
    Tick(machine);
}

void InputEvents::Tick(Machine& machine) {
    const uint64_t now = SDL_GetTicks64();
    PadKeys(gamepads_.Tick(now), machine);
    pointer_.Update(window_.Fullscreen(), now);
}

void InputEvents::FrameRan(Machine& machine) {
    for (const std::vector<uint8_t>& release : taps_.FrameRan()) PostKey(release, {}, machine);
}

void InputEvents::Handle(const SDL_Event& e, Machine& machine, Moment moment) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            window_.HandleWindowEvent(e.window);
            if (moment == Moment::Wait &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                window_.Redraw();
            }
            break;
        case SDL_SYSWMEVENT:
            if (e.syswm.msg) window_.HandleSystemEvent(*e.syswm.msg);
            break;
        case SDL_KEYDOWN: KeyDown(e.key, machine); break;
        case SDL_KEYUP: KeyUp(e.key, machine); break;
        case SDL_TEXTINPUT: Text(e.text.text, machine); break;
        case SDL_MOUSEMOTION:
            pointer_.Moved(SDL_GetTicks64());
            Mouse(e.motion.x, e.motion.y, machine);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.type == SDL_MOUSEBUTTONDOWN) mouseButtons_ |= SDL_BUTTON(e.button.button);
            else mouseButtons_ &= ~SDL_BUTTON(e.button.button);
            Mouse(e.button.x, e.button.y, machine);
            break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            // The path is the window program's to judge; the game never sees a drop.
            if (e.type == SDL_DROPFILE && e.drop.file) dropped_.emplace_back(e.drop.file);
            SDL_free(e.drop.file);
            break;
        // The player's keys follow the keyboard layout, should it change while the game runs.
        case SDL_KEYMAPCHANGED: keyMap_ = FlightKeyMap(keyNames_, FindKeyInLayout); break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Mended: start is Escape only once held a second, so a short press of it did nothing
            // on the welcome screen; there it is a key, and the press that ends the wait never
            // counts towards leaving the flight.
            if (moment == Moment::Wait && e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                keyPressed_ = true;
                break;
            }
            PadKeys(gamepads_.Handle(e, SDL_GetTicks64()), machine);
            break;
        default: PadKeys(gamepads_.Handle(e, SDL_GetTicks64()), machine); break;
    }
}

void InputEvents::KeyDown(const SDL_KeyboardEvent& key, Machine& machine) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && (key.keysym.mod & KMOD_ALT)) {
        // Decided: Alt+Enter belongs to the window; the game never sees that Enter.
        if (!key.repeat) window_.ToggleFullscreen();
        return;
    }
    // Decided: F12 is the window's too, so its code never reaches the key table; the game polls no such key.
    if (IsCaptureKey(key)) {
        NoteCaptureKey(key, captureRequests_);
        return;
    }
    // Decided: F11 is the window's too, for its overlays; the game polls no such key and types nothing with it.
    if (IsOverlayKey(key)) {
        NoteOverlayKey(key, overlayRequests_);
        return;
    }
    if (!key.repeat) keyPressed_ = true;
    // The flight keys as the player chose them; the console's keys stay where they are.
    PostKey(keyMap_.Bytes(scancode, true), BufferEntryForKey(scancode, key.keysym.mod), machine);
}

void InputEvents::KeyUp(const SDL_KeyboardEvent& key, Machine& machine) {
    if (IsCaptureKey(key) || IsOverlayKey(key)) return;
    PostKey(keyMap_.Bytes(key.keysym.scancode, false), {}, machine);
}

void InputEvents::PadKeys(const std::vector<KeyChange>& changes, Machine& machine) {
    for (const KeyChange& change : changes) {
        if (change.pressed) keyPressed_ = true;
        const uint8_t byte = change.pressed ? change.code : static_cast<uint8_t>(change.code | kBreakBit);
        PostKey({byte}, change.pressed ? ConsoleEntryForPadKey(change.code) : std::string(), machine);
    }
}

void InputEvents::Text(const char* text, Machine& machine) {
    for (const char c : TypedCharacters(text)) PostKey({}, std::string(1, c), machine);
}

void InputEvents::Mouse(double pointX, double pointY, Machine& machine) {
    if (!machine.mouseHooked()) return;
    const ScreenPoint p = MapToScreen(pointX * window_.PixelsPerPointX(), pointY * window_.PixelsPerPointY(),
                                      window_.PictureRect(), machine.mouseXRange(), machine.mouseYRange());
    machine.PostMouse(p.x, p.y, DriverButtons(mouseButtons_));
}

void InputEvents::PostKey(const std::vector<uint8_t>& bytes, const std::string& entry, Machine& machine) {
    // Mended: a key tapped between two flips reached the table and left it before any frame
    // read it; its release now waits for the next flip, and the machine logs it there.
    if (machine.keyboardHooked() && !taps_.PassNow(bytes)) return;
    machine.PostKey(bytes, entry);
}

}  // namespace vyrex
