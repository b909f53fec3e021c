// Gamepads of the Gamepad API's standard layout as the window's pads: the same controls, mapping and dead zone.
#include "platform/web/standard_pads.h"

#include <algorithm>
#include <cmath>

namespace vyrex {

namespace {

constexpr double kAxisTravel = 32767;

struct ButtonPlace {
    size_t button;
    PadControl control;
};

// The buttons by where they sit, as the window takes SDL's, not by what is printed on them.
constexpr std::array kButtonPlaces = {
    ButtonPlace{0, PadControl::South}, ButtonPlace{1, PadControl::East},  ButtonPlace{3, PadControl::North},
    ButtonPlace{8, PadControl::Back},  ButtonPlace{9, PadControl::Start}, ButtonPlace{12, PadControl::Up},
    ButtonPlace{13, PadControl::Down}, ButtonPlace{14, PadControl::Left}, ButtonPlace{15, PadControl::Right},
};

// A reading the browser gave out of range, or none at all (NaN), counts as its nearest end or rest.
int Scaled(double value, double low, double high) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, low, high) * kAxisTravel));
}

int& At(std::array<int, kPadControls>& values, PadControl control) { return values[static_cast<size_t>(control)]; }

}  // namespace

std::array<int, kPadControls> StandardPadValues(const StandardPad& pad) {
    std::array<int, kPadControls> values{};
    for (const ButtonPlace& place : kButtonPlaces) At(values, place.control) = pad.pressed[place.button] ? 1 : 0;
    // The browser's -1 becomes -32767, one short of SDL's end, which no dead zone tells apart.
    At(values, PadControl::LeftX) = Scaled(pad.axes[0], -1, 1);
    At(values, PadControl::LeftY) = Scaled(pad.axes[1], -1, 1);
    At(values, PadControl::LeftTrigger) = Scaled(pad.values[6], 0, 1);
    At(values, PadControl::RightTrigger) = Scaled(pad.values[7], 0, 1);
    return values;
}

PadUpdate StandardPads::Read(int slot, const std::optional<StandardPad>& pad, bool keyWait, uint64_t nowMs) {
    PadUpdate result;
    const auto last = last_.find(slot);
    if (!pad) {
        if (last == last_.end()) return result;
        last_.erase(last);
        result.changes = keys_.Unplug(slot);
        return result;
    }
    const Values now = StandardPadValues(*pad);
    Values& before = last == last_.end() ? last_[slot] : last->second;
    for (size_t i = 0; i < kPadControls; ++i) {
        if (now[i] == before[i]) continue;
        before[i] = now[i];
        const auto control = static_cast<PadControl>(i);
        if (keyWait && control == PadControl::Start && now[i]) {
            result.keyWaitPress = true;
            continue;
        }
        const std::vector<KeyChange> changes = keys_.Set(slot, control, now[i], nowMs);
        result.changes.insert(result.changes.end(), changes.begin(), changes.end());
    }
    return result;
}

}  // namespace vyrex
