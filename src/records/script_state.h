// ScriptState: the script markers, the call stack, the pending jump and the run flags.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vyrex {

inline constexpr int kCallStackEntries = 11;

struct ScriptState {
    int16_t doLine = 0;
    int16_t startLine = 0;
    int16_t endLine = 0;
    int16_t printStartLine = 0;
    int16_t printEndLine = 0;
    int16_t callDepth = 0;
    std::array<int16_t, kCallStackEntries> returnLines{};
    std::array<int16_t, kCallStackEntries> returnDoLines{};
    int16_t jumpTarget = 0;
    int16_t runRequest = 0;
    int16_t running = 0;
    int16_t yieldRequest = 0;
    float stepTime = 0;
    int16_t consoleLine = 0;
    int16_t loopMode = 0;
    std::string printText;
    int16_t quoteMode = 0;
};

}  // namespace vyrex
