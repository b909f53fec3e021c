// SDL events as a player's keyboard and mouse would send them, pushed onto SDL's queue.
#include "pushed_events.h"

namespace vyrex {

// Builds SDL events by hand and puts them on SDL's own queue, where the program finds them as it
// would real input. Each event starts zeroed, so a field not set here reads as 0. Typed text is an
// event apart from its key, which is why Press sends key down, text and key up in that order.
void PushKey(SDL_Scancode scancode, bool down, uint16_t modifiers) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array: a longer string is cut to fit and still ends in a
    // zero.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

void Press(SDL_Scancode scancode, const char* text, uint16_t modifiers) {
    PushKey(scancode, true, modifiers);
    if (text) PushText(text);
    PushKey(scancode, false, modifiers);
}

void PushWindowClose() { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }

void PushWindowEvent(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<uint8_t>(event);
    SDL_PushEvent(&e);
}

void PushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushMouseButton(uint8_t button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace vyrex
