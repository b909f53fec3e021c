// The mouse driver: an event handler the game hooks, the range its positions lie in.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace vyrex {

struct MouseEvent {
    int16_t x = 0, y = 0, buttons = 0;
};

class MouseDriver {
public:
    // Called with every event of the mask: position and button bits (0 left, 1 right, 2 middle).
    using EventHandler = std::function<void(int16_t x, int16_t y, int16_t buttons)>;

    // A second hook replaces the first; the range is 0 to xRange across and 0 to yRange down.
    void Hook(EventHandler handler, uint16_t xRange, uint16_t yRange);
    void Unhook() { handler_ = nullptr; }
    bool hooked() const { return static_cast<bool>(handler_); }
    uint16_t xRange() const { return xRange_; }
    uint16_t yRange() const { return yRange_; }

    // One event of the host, held inside the range and limited to the left, right and middle
    // buttons; what the handler was given, or nothing when none is hooked.
    std::optional<MouseEvent> Post(int16_t x, int16_t y, int16_t buttons);

private:
    EventHandler handler_;
    uint16_t xRange_ = 0, yRange_ = 0;
};

}  // namespace vyrex
