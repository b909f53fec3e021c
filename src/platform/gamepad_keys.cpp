// Gamepads as the keys they stand for: sticks, pad, triggers and buttons as the game's make and break codes.
#include "platform/gamepad_keys.h"

#include "platform/flight_keys.h"

namespace vyrex {

namespace {

constexpr int kAxisTravel = 32767;

int Value(const std::array<int, kPadControls>& values, PadControl control) {
    return values[static_cast<size_t>(control)];
}

}  // namespace

GamepadKeys::GamepadKeys(int deadZone) : threshold_(deadZone * kAxisTravel / 100) {}

std::vector<KeyChange> GamepadKeys::Set(int pad, PadControl control, int value, uint64_t nowMs) {
    Pad& p = pads_[pad];
    p.values[static_cast<size_t>(control)] = value;
    if (control == PadControl::Start) p.startSince = value ? std::optional<uint64_t>(nowMs) : std::nullopt;
    return Changes(nowMs);
}

std::vector<KeyChange> GamepadKeys::Tick(uint64_t nowMs) { return Changes(nowMs); }

std::vector<KeyChange> GamepadKeys::Unplug(int pad) {
    pads_.erase(pad);
    return Changes(lastMs_);
}

bool GamepadKeys::Wants(const Pad& pad, uint8_t code, uint64_t nowMs) const {
    const auto& v = pad.values;
    const auto button = [&v](PadControl c) { return Value(v, c) != 0; };
    const auto beyond = [this, &v](PadControl c, int sign) { return Value(v, c) * sign > threshold_; };
    if (code == FlightCode("left")) return button(PadControl::Left) || beyond(PadControl::LeftX, -1);
    if (code == FlightCode("right")) return button(PadControl::Right) || beyond(PadControl::LeftX, 1);
    // Stick forward dives, as the Up arrow does.
    if (code == FlightCode("dive")) return button(PadControl::Up) || beyond(PadControl::LeftY, -1);
    if (code == FlightCode("climb")) return button(PadControl::Down) || beyond(PadControl::LeftY, 1);
    if (code == FlightCode("thrust")) return button(PadControl::South) || beyond(PadControl::RightTrigger, 1);
    if (code == FlightCode("brake")) return button(PadControl::East) || beyond(PadControl::LeftTrigger, 1);
    if (code == FlightCode("grid")) return button(PadControl::North);
    if (code == FlightCode("console")) return button(PadControl::Back);
    // Decided: start is Escape only once held a whole second, so a stray press ends no flight.
    if (code == FlightCode("quit")) return pad.startSince && nowMs - *pad.startSince >= kStartHoldMs;
    return false;
}

std::vector<KeyChange> GamepadKeys::Changes(uint64_t nowMs) {
    lastMs_ = nowMs;
    std::vector<KeyChange> releases, presses;
    for (const FlightKey& key : kFlightKeys) {
        bool wanted = false;
        for (const auto& entry : pads_) wanted = wanted || Wants(entry.second, key.code, nowMs);
        // Decided: a pad sends no typematic repeat, so a control held as the console closes counts once pressed again.
        if (wanted == held_[key.code]) continue;
        held_[key.code] = wanted;
        (wanted ? presses : releases).push_back({key.code, wanted});
    }
    // Releases first, so a stick swung from one side to the other never holds both at once.
    releases.insert(releases.end(), presses.begin(), presses.end());
    return releases;
}

std::string ConsoleEntryForPadKey(uint8_t code) {
    if (code == FlightCode("console")) return "`";
    if (code == FlightCode("quit")) return "\x1b";
    return {};
}

}  // namespace vyrex
