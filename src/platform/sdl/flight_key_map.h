// The player's flight keys: which physical key sends which of the game's set-1 scan codes.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/window_settings.h"

namespace vyrex {

// The physical key that types a key name in the keyboard layout in use.
SDL_Scancode FindKeyInLayout(const std::string& keyName);

class FlightKeyMap {
public:
    using Finder = std::function<SDL_Scancode(const std::string& keyName)>;

    // The game's own keys: every key sends what the PC keyboard sent.
    FlightKeyMap();
    // Each flight key on the key named for it. An action moved to another key leaves its old
    // keys (and their keypad twins) silent, so only the chosen key does it.
    FlightKeyMap(const FlightKeyNames& names, const Finder& find);

    // What a press or release sends to the key table in flight.
    std::vector<uint8_t> Bytes(SDL_Scancode scancode, bool pressed) const;

private:
    static constexpr int16_t kOwn = -1, kSilent = -2;
    std::array<int16_t, SDL_NUM_SCANCODES> codes_;  // a set-1 code, or kOwn / kSilent
};

}  // namespace vyrex
