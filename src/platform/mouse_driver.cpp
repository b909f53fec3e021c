// The mouse driver: an event handler the game hooks, the range its positions lie in.
#include "platform/mouse_driver.h"

#include <algorithm>

namespace vyrex {

namespace {

// The event mask the game sets (7Fh) reports the left, right and middle buttons, bits 0 to 2.
constexpr int16_t kMaskButtons = 0x07;

int16_t HeldInRange(int16_t position, uint16_t range) {
    return static_cast<int16_t>(std::clamp<int32_t>(position, 0, range));
}

}  // namespace

void MouseDriver::Hook(EventHandler handler, uint16_t xRange, uint16_t yRange) {
    handler_ = std::move(handler);
    xRange_ = xRange;
    yRange_ = yRange;
}

std::optional<MouseEvent> MouseDriver::Post(int16_t x, int16_t y, int16_t buttons) {
    if (!handler_) return std::nullopt;
    // Mended: every host's events are held inside the range and the mask's buttons, as a driver
    // gives them; the memory host once passed (900, 700) and bits past the middle button through.
    const MouseEvent event{HeldInRange(x, xRange_), HeldInRange(y, yRange_),
                           static_cast<int16_t>(buttons & kMaskButtons)};
    handler_(event.x, event.y, event.buttons);
    return event;
}

}  // namespace vyrex
