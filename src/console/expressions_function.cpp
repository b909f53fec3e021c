// The three functions a word can call: sin(, cos( and tan( of an argument in degrees.
#include "console/expressions_function.h"

#include <cmath>

#include "console/expressions_operands.h"
#include "console/number_value.h"
#include "records/game.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// The game's pi as the single it is stored in, widened: 3.1419999599456787, not pi.
constexpr double kFunctionPi = static_cast<double>(kPi);

void NameFunction(Game& g, const std::string& word) {
    // Checked in this order, so a later name in the same word wins.
    for (const char* name : {"sin", "cos", "tan"})
        if (word.find(std::string(name) + "(") != std::string::npos) g.eval.functionName = name;
}

std::string Argument(const std::string& word) {
    const size_t open = word.find('(');
    const size_t close = word.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw RuntimeFault("Function argument without its closing parenthesis", word);
    return word.substr(open + 1, close - open - 1);
}

}  // namespace

void EvaluateFunction(Game& g) {
    const std::string word = g.console.words[0];
    NameFunction(g, word);
    const std::string argument = Argument(word);
    g.eval.operandValue = NumberValue(argument);
    // A zero argument, "0" included, is taken for a variable name, so sin(0) reports invalid.
    if (g.eval.operandValue == 0) g.eval.operandValue = LookedUpValue(g, argument);
    const double radians = g.eval.operandValue * kFunctionPi / 180;
    const std::string& name = g.eval.functionName;
    if (name == "sin") g.console.resultValue = std::sin(radians);
    else if (name == "cos") g.console.resultValue = std::cos(radians);
    else if (name == "tan") g.console.resultValue = std::tan(radians);
}

}  // namespace vyrex
