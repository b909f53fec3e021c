// Gamepads of the Gamepad API's standard layout as the window's pads: the same controls, mapping and dead zone.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/gamepad_keys.h"

namespace vyrex {

// One pad as navigator.getGamepads() reports it in the standard layout: its buttons by place
// (0 south, 1 east, 3 north, 6 and 7 the triggers, 8 back, 9 start, 12 to 15 the pad) and its
// axes (0 and 1 the left stick, right and down positive).
struct StandardPad {
    static constexpr size_t kButtons = 17, kAxes = 4;
    std::array<bool, kButtons> pressed{};
    std::array<double, kButtons> values{};  // 0 to 1; only the triggers' are read
    std::array<double, kAxes> axes{};  // -1 to 1
};

struct PadUpdate {
    std::vector<KeyChange> changes;
    bool keyWaitPress = false;  // start was pressed while the game waits for a key
};

class StandardPads {
public:
    explicit StandardPads(int deadZone = kDefaultDeadZone) : keys_(deadZone) {}

    // The pad in a slot of getGamepads() as read now; none when the slot is empty or its pad is of
    // no known layout. In the key wait start is a key, and that press never counts towards leaving
    // the flight, as in the window.
    PadUpdate Read(int slot, const std::optional<StandardPad>& pad, bool keyWait, uint64_t nowMs);
    // Start held a second, noticed without a change of the pads.
    std::vector<KeyChange> Tick(uint64_t nowMs) { return keys_.Tick(nowMs); }

private:
    using Values = std::array<int, kPadControls>;

    GamepadKeys keys_;
    std::map<int, Values> last_;
};

// A pad's reading as the window's controls take it: buttons 0 or 1, sticks -32768..32767,
// triggers 0..32767.
std::array<int, kPadControls> StandardPadValues(const StandardPad& pad);

}  // namespace vyrex
