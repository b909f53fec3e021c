// The expression evaluator's working registers, kept between commands.
#pragma once
#include <cstdint>
#include <string>

namespace vyrex {

struct EvalRegisters {
    double operandValue = 0;
    double accumulator = 0;
    double compareRight = 0;
    int16_t conditionResult = 0;
    int16_t firstComparison = 0;
    int16_t secondComparison = 0;
    std::string functionName;
    std::string savedName;
};

}  // namespace vyrex
