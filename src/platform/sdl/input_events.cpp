// The SDL2 host's input: keys, text and mouse posted to the machine, window events.
#include <SDL.h>

#include "platform/machine.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/text_input.h"

void SdlPlatform::Pump(Moment moment) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, moment);
}

void SdlPlatform::HandleEvent(const SDL_Event& e, Moment moment) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            // During frames the next flip draws anyway; in the key wait nothing else would.
            if (moment == Moment::Wait && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                window_->Redraw();
            }
            break;
        case SDL_KEYDOWN: HandleKeyDown(e.key); break;
        case SDL_KEYUP: HandleKeyUp(e.key); break;
        case SDL_TEXTINPUT: HandleText(e.text.text); break;
        case SDL_MOUSEMOTION: HandleMouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.type == SDL_MOUSEBUTTONDOWN) mouseButtons_ |= SDL_BUTTON(e.button.button);
            else mouseButtons_ &= ~SDL_BUTTON(e.button.button);
            HandleMouse(e.button.x, e.button.y);
            break;
        default: break;
    }
}

void SdlPlatform::HandleKeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && (key.keysym.mod & KMOD_ALT)) {
        // Alt+Enter belongs to the window; the game never sees that Enter.
        if (!key.repeat) window_->ToggleFullscreen();
        return;
    }
    if (!key.repeat) keyPressed_ = true;
    PostKey(KeyboardBytes(scancode, true), BufferEntryForKey(scancode, key.keysym.mod));
}

void SdlPlatform::HandleKeyUp(const SDL_KeyboardEvent& key) { PostKey(KeyboardBytes(key.keysym.scancode, false), {}); }

void SdlPlatform::HandleText(const char* text) {
    for (const char c : TypedCharacters(text)) PostKey({}, std::string(1, c));
}

void SdlPlatform::HandleMouse(double pointX, double pointY) {
    Machine& pc = machine();
    if (!pc.mouseHooked()) return;
    const ScreenPoint p = MapToScreen(pointX * window_->PixelsPerPointX(), pointY * window_->PixelsPerPointY(),
                                      window_->PictureRect(), pc.mouseXRange(), pc.mouseYRange());
    const auto event = pc.PostMouse(p.x, p.y, DriverButtons(mouseButtons_));
    if (event && recorder_) recorder_->Mouse(event->x, event->y, event->buttons);
}

void SdlPlatform::PostKey(const std::vector<uint8_t>& bytes, const std::string& entry) {
    const KeyRoute route = machine().PostKey(bytes, entry);
    if (!recorder_) return;
    if (route == KeyRoute::Handler) {
        for (const uint8_t byte : bytes) recorder_->KeyboardByte(byte);
    } else if (route == KeyRoute::Buffer) {
        recorder_->BufferEntry(entry);
    }
}
