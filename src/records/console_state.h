// ConsoleState: the console's line buffer, its animation, the word slots and the result registers.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vyrex {

// Decided: the buffer reaches line 700, the bound that PgDn, the label search and a missing label use,
// so that every index the console and the runner form stays inside it.
inline constexpr int kConsoleLineCount = 701;
inline constexpr int kLastConsoleLine = kConsoleLineCount - 1;
inline constexpr int kWordSlots = 12;

struct ConsoleState {
    std::array<std::string, kConsoleLineCount> lines;
    int16_t current = 0;
    int16_t open = 0;
    int16_t opening = 0;
    float height = 0;
    int32_t viewStart = 0;  // Mended: wider than the old 16 bits, so lines past 32,764 characters scroll
    std::array<std::string, kWordSlots> words;
    std::string savedLine;
    double resultValue = 0;
    std::string stringOperand;
};

}  // namespace vyrex
