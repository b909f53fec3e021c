// The SDL2 platform's input: keys to the key table or the keyboard buffer, text, mouse, window events.
#include <SDL.h>

#include "display/mouse.h"
#include "flight/keyboard.h"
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
            window_->HandleWindowEvent(e.window);
            // During frames the next flip draws anyway; in the key wait nothing else would.
            if (moment == Moment::Wait && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                window_->Redraw();
            }
            break;
        case SDL_KEYDOWN: HandleKeyDown(e.key, moment); break;
        case SDL_KEYUP: HandleKeyUp(e.key); break;
        case SDL_TEXTINPUT: HandleText(e.text.text, moment); break;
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

void SdlPlatform::HandleKeyDown(const SDL_KeyboardEvent& key, Moment moment) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && (key.keysym.mod & KMOD_ALT)) {
        // Alt+Enter belongs to the window; the game never sees that Enter.
        if (!key.repeat) window_->ToggleFullscreen();
        return;
    }
    if (!key.repeat) keyPressed_ = true;
    if (keyboard_) {
        SendToKeyTable(KeyboardBytes(scancode, true));
        return;
    }
    const std::string entry = BufferEntryForKey(scancode, key.keysym.mod);
    if (!entry.empty()) PutInBuffer(entry, moment);
}

void SdlPlatform::HandleKeyUp(const SDL_KeyboardEvent& key) {
    if (keyboard_) SendToKeyTable(KeyboardBytes(key.keysym.scancode, false));
}

void SdlPlatform::HandleText(const char* text, Moment moment) {
    // While the key handler is installed the old keyboard buffer received nothing.
    if (keyboard_) return;
    for (const char c : TypedCharacters(text)) PutInBuffer(std::string(1, c), moment);
}

void SdlPlatform::HandleMouse(double pointX, double pointY) {
    if (!mouse_) return;
    const ScreenPoint p = MapToScreen(pointX * window_->PixelsPerPointX(), pointY * window_->PixelsPerPointY(),
                                      window_->PictureRect(), mouseXRange_, mouseYRange_);
    const int16_t buttons = DriverButtons(mouseButtons_);
    MouseEventHandler(*mouse_, p.x, p.y, buttons);
    if (recorder_) recorder_->Mouse(p.x, p.y, buttons);
}

void SdlPlatform::SendToKeyTable(const std::vector<uint8_t>& bytes) {
    for (const uint8_t byte : bytes) {
        KeyboardInterruptHandler(*keyboard_, byte);
        if (recorder_) recorder_->KeyboardByte(byte);
    }
}

void SdlPlatform::PutInBuffer(const std::string& entry, Moment moment) {
    (moment == Moment::Flip ? arriving_ : buffer_).push_back(entry);
    if (recorder_) recorder_->BufferEntry(entry);
}
