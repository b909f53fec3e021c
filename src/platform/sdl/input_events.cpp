// The SDL2 host's input: keys, text and mouse posted to the machine as the PC's devices sent them, window events.
#include "platform/sdl/input_events.h"

#include <SDL.h>

#include "platform/machine.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/session_recorder.h"
#include "platform/text_input.h"

void InputEvents::Pump(Machine& machine, Moment moment) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, machine, moment);
}

void InputEvents::Handle(const SDL_Event& e, Machine& machine, Moment moment) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (moment == Moment::Wait && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                window_.Redraw();
            }
            break;
        case SDL_KEYDOWN: KeyDown(e.key, machine); break;
        case SDL_KEYUP: KeyUp(e.key, machine); break;
        case SDL_TEXTINPUT: Text(e.text.text, machine); break;
        case SDL_MOUSEMOTION: Mouse(e.motion.x, e.motion.y, machine); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.type == SDL_MOUSEBUTTONDOWN) mouseButtons_ |= SDL_BUTTON(e.button.button);
            else mouseButtons_ &= ~SDL_BUTTON(e.button.button);
            Mouse(e.button.x, e.button.y, machine);
            break;
        default: break;
    }
}

void InputEvents::KeyDown(const SDL_KeyboardEvent& key, Machine& machine) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && (key.keysym.mod & KMOD_ALT)) {
        // Alt+Enter belongs to the window; the game never sees that Enter.
        if (!key.repeat) window_.ToggleFullscreen();
        return;
    }
    if (IsCaptureKey(key)) {
        NoteCaptureKey(key, captureRequests_);
        return;
    }
    if (!key.repeat) keyPressed_ = true;
    PostKey(KeyboardBytes(scancode, true), BufferEntryForKey(scancode, key.keysym.mod), machine);
}

void InputEvents::KeyUp(const SDL_KeyboardEvent& key, Machine& machine) {
    if (IsCaptureKey(key)) return;
    PostKey(KeyboardBytes(key.keysym.scancode, false), {}, machine);
}

void InputEvents::Text(const char* text, Machine& machine) {
    for (const char c : TypedCharacters(text)) PostKey({}, std::string(1, c), machine);
}

void InputEvents::Mouse(double pointX, double pointY, Machine& machine) {
    if (!machine.mouseHooked()) return;
    const ScreenPoint p = MapToScreen(pointX * window_.PixelsPerPointX(), pointY * window_.PixelsPerPointY(),
                                      window_.PictureRect(), machine.mouseXRange(), machine.mouseYRange());
    const auto event = machine.PostMouse(p.x, p.y, DriverButtons(mouseButtons_));
    if (event && recorder_) recorder_->Mouse(event->x, event->y, event->buttons);
}

void InputEvents::PostKey(const std::vector<uint8_t>& bytes, const std::string& entry, Machine& machine) {
    const KeyRoute route = machine.PostKey(bytes, entry);
    if (!recorder_) return;
    if (route == KeyRoute::Handler) {
        for (const uint8_t byte : bytes) recorder_->KeyboardByte(byte);
    } else if (route == KeyRoute::Buffer) {
        recorder_->BufferEntry(entry);
    }
}
