// The table of held keys that the keyboard handler keeps, by set-1 scan code.
#pragma once
#include <array>
#include <cstdint>

namespace vyrex {

struct KeyboardTable {
    std::array<uint8_t, 128> keydown{};
    uint8_t installed = 0;
};

}  // namespace vyrex
