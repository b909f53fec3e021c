// The gamepads the browser reports, each slot of navigator.getGamepads() read as a pad of the standard layout.
#include "platform/web/browser/gamepad_reading.h"

#include <emscripten.h>

#include <array>

namespace vyrex {

namespace {

constexpr size_t kReadingSize = 2 * StandardPad::kButtons + StandardPad::kAxes;

// The JavaScript inside EM_JS is not C++: the formatter would split its operators.
// clang-format off
// One reading of every slot, kept for ReadGamepad; a page the browser denies the pads has none.
EM_JS(int, GamepadSlots, (), {
    try {
        Module.vyrexPadReading = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    } catch (error) {
        Module.vyrexPadReading = [];
    }
    return Module.vyrexPadReading.length;
});

// Decided: only pads of the standard layout count, since only for them does the browser know
// where each button sits. The slot's buttons pressed (1 or 0), their values, then the axes; 0
// when there is no pad to read.
EM_JS(int, ReadGamepad, (int slot, double* out), {
    const pad = Module.vyrexPadReading[slot];
    if (!pad || !pad.connected || pad.mapping !== 'standard') return 0;
    const kButtons = 17;
    const kAxes = 4;
    const at = out >> 3;
    for (let i = 0; i < kButtons; ++i) {
        const button = pad.buttons[i];
        HEAPF64[at + i] = button && button.pressed ? 1 : 0;
        HEAPF64[at + kButtons + i] = button ? Number(button.value) : 0;
    }
    for (let i = 0; i < kAxes; ++i) HEAPF64[at + 2 * kButtons + i] = i < pad.axes.length ? Number(pad.axes[i]) : 0;
    return 1;
});
// clang-format on

}  // namespace

std::vector<std::optional<StandardPad>> ReadGamepads() {
    std::vector<std::optional<StandardPad>> pads(static_cast<size_t>(GamepadSlots()));
    std::array<double, kReadingSize> reading{};
    for (size_t slot = 0; slot < pads.size(); ++slot) {
        if (!ReadGamepad(static_cast<int>(slot), reading.data())) continue;
        StandardPad pad;
        for (size_t i = 0; i < StandardPad::kButtons; ++i) {
            pad.pressed[i] = reading[i] != 0;
            pad.values[i] = reading[StandardPad::kButtons + i];
        }
        for (size_t i = 0; i < StandardPad::kAxes; ++i) pad.axes[i] = reading[2 * StandardPad::kButtons + i];
        pads[slot] = pad;
    }
    return pads;
}

}  // namespace vyrex
