// The mouse driver: an event handler the game hooks, the range its positions lie in.
#include "platform/mouse_driver.h"

void MouseDriver::Hook(EventHandler handler, uint16_t xRange, uint16_t yRange) {
    handler_ = std::move(handler);
    xRange_ = xRange;
    yRange_ = yRange;
}

std::optional<MouseEvent> MouseDriver::Post(int16_t x, int16_t y, int16_t buttons) {
    if (!handler_) return std::nullopt;
    const MouseEvent event{x, y, buttons};
    handler_(event.x, event.y, event.buttons);
    return event;
}
