// The player's flight keys: which physical key sends which of the game's set-1 scan codes, and the key names the settings file takes.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/window_settings.h"

namespace vyrex {

// The physical key that types a key name in the keyboard layout in use.
SDL_Scancode FindKeyInLayout(const std::string& keyName);

// A key's name as SDL writes it, for the settings file ("a" and "A" both give "A", "left" gives
// "Left"); none when SDL knows no key of that name.
std::optional<std::string> CanonicalKeyName(const std::string& name);
// What the window keeps the key of that name for itself for ("pictures" for F12, "its overlays"
// for F11), so it can be no flight key; nullptr for a key it leaves to the game.
const char* WindowKeyUse(const std::string& name);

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
