// What the keys and clicks of vyrex --play's window ask of its player: which key is which, where a click seeks.
#include "platform/sdl/player_input.h"

#include <cstdint>

#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/player_bar.h"

namespace vyrex {

std::optional<PlayerKey> PlayerKeyOf(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_SPACE: return PlayerKey::Pause;
        case SDL_SCANCODE_PERIOD: return PlayerKey::Step;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS: return PlayerKey::Slower;
        // Decided: + is the key that types = on most layouts, shifted or not, and the keypad's plus.
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS: return PlayerKey::Faster;
        case SDL_SCANCODE_LEFT: return PlayerKey::Back;
        case SDL_SCANCODE_RIGHT: return PlayerKey::Forward;
        case SDL_SCANCODE_HOME: return PlayerKey::Restart;
        default: return std::nullopt;
    }
}

std::optional<double> BarPartClicked(const SdlWindow& window, const SDL_MouseButtonEvent& e, int width, int height) {
    if (e.button != SDL_BUTTON_LEFT || width <= 0 || height <= 0) return std::nullopt;
    const ScreenPoint p =
        MapToScreen(e.x * window.PixelsPerPointX(), e.y * window.PixelsPerPointY(), window.PictureRect(),
                    static_cast<uint16_t>(width - 1), static_cast<uint16_t>(height - 1));
    return PartOfBarAt(p.x, p.y, width, height);
}

}  // namespace vyrex
