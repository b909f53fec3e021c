// Gamepads as the keys they stand for: sticks, pad, triggers and buttons as the game's make and break codes.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyrex {

enum class PadControl {
    Up,
    Down,
    Left,
    Right,
    South,
    East,
    North,
    Back,
    Start,
    LeftX,
    LeftY,
    LeftTrigger,
    RightTrigger
};
inline constexpr size_t kPadControls = 13;
inline constexpr uint64_t kStartHoldMs = 1000;
// The share of a stick's or trigger's travel, in percent, that counts as at rest unless the player says.
inline constexpr int kDefaultDeadZone = 25;

struct KeyChange {
    uint8_t code = 0;  // set-1 scan code, without the break bit
    bool pressed = false;
    bool operator==(const KeyChange&) const = default;
};

class GamepadKeys {
public:
    // deadZone in percent of a stick's or trigger's travel: less than that counts as at rest.
    explicit GamepadKeys(int deadZone);

    // A button's 0 or 1, a stick's -32768..32767 (up and left negative) or a trigger's 0..32767.
    std::vector<KeyChange> Set(int pad, PadControl control, int value, uint64_t nowMs);
    // Start counts as Escape only once it has been held a whole second, so a stray press of it
    // does not end a flight; called often, it notices the second passing without an event.
    std::vector<KeyChange> Tick(uint64_t nowMs);
    // A pad that goes away lets go of everything only it held.
    std::vector<KeyChange> Unplug(int pad);

private:
    struct Pad {
        std::array<int, kPadControls> values{};
        std::optional<uint64_t> startSince;
    };
    bool Wants(const Pad& pad, uint8_t code, uint64_t nowMs) const;
    std::vector<KeyChange> Changes(uint64_t nowMs);

    int threshold_;
    std::map<int, Pad> pads_;
    std::array<bool, 128> held_{};
    uint64_t lastMs_ = 0;
};

// What a pad's key puts into the keyboard buffer while the console has it: the backquote and
// Escape, which close the console; "" for every other key, so a pad never types letters.
std::string ConsoleEntryForPadKey(uint8_t code);

}  // namespace vyrex
