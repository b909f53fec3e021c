// The ten keys the game polls in flight, by their set-1 scan codes: the game tests these, and every host maps its controls to them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vyrex {

// The ten keys the game polls in flight, in the order it tests them.
struct FlightKey {
    const char* setting;  // its name in the window's settings file
    uint8_t code;  // the game's own set-1 scan code
    const char* defaultKey;  // SDL's name of the key the game was made for
};

inline constexpr std::array<FlightKey, 10> kFlightKeys = {{
    {"console", 0x29, "`"},
    {"screenshot", 0x44, "F10"},
    {"left", 0x4B, "Left"},
    {"right", 0x4D, "Right"},
    {"quit", 0x01, "Escape"},
    {"grid", 0x22, "G"},
    {"dive", 0x48, "Up"},
    {"climb", 0x50, "Down"},
    {"thrust", 0x1E, "A"},
    {"brake", 0x2C, "Z"},
}};

// The game's code of the flight key of that setting name; 0 for none.
constexpr uint8_t FlightCode(std::string_view setting) {
    for (const FlightKey& key : kFlightKeys) {
        if (setting == key.setting) return key.code;
    }
    return 0;
}

}  // namespace vyrex
