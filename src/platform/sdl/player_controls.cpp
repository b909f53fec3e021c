// What the player asks of vyrex --play's player by key and click: pause, a frame step, the speed, a seek.
#include "platform/sdl/player_controls.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vyrex {

namespace {

constexpr int kFastest = static_cast<int>(std::size(kPlayerSpeeds)) - 1;

}  // namespace

bool PlayerControls::Key(SDL_Scancode key, double now, double length) {
    switch (key) {
        case SDL_SCANCODE_SPACE:
            paused_ = !paused_;
            steps_ = 0;
            break;
        case SDL_SCANCODE_PERIOD: steps_ += paused_ ? 1 : 0; break;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS: speed_ = std::max(speed_ - 1, 0); break;
        // The plus shares its key with the equals sign on most layouts; either counts, shifted or not.
        // Decided: + is the key that types = on most layouts, shifted or not, and the keypad's plus.
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS: speed_ = std::min(speed_ + 1, kFastest); break;
        case SDL_SCANCODE_LEFT: seek_ = std::max(now - kSeekStep, 0.0); break;
        case SDL_SCANCODE_RIGHT: seek_ = std::clamp(now + kSeekStep, 0.0, std::max(length, 0.0)); break;
        case SDL_SCANCODE_HOME: seek_ = 0.0; break;
        default: return false;
    }
    return true;
}

void PlayerControls::SeekToPart(double part, double length) {
    seek_ = std::clamp(part, 0.0, 1.0) * std::max(length, 0.0);
}

bool PlayerControls::TakeStep() {
    if (steps_ == 0) return false;
    --steps_;
    return true;
}

std::optional<double> PlayerControls::TakeSeek() { return std::exchange(seek_, std::nullopt); }

}  // namespace vyrex
