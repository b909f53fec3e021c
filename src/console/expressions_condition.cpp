// Conditions of if and loop: a r b, optionally joined by and, or, xor to a second a r b.
#include "console/expressions_condition.h"

#include "console/expressions_operands.h"
#include "records/game.h"

namespace vyrex {

bool IsJoinWord(const std::string& word) { return word == "and" || word == "or" || word == "xor"; }

namespace {

// The relation in slot 2 between the left value in operandValue and the operand in slot 3.
void Compare(Game& g) {
    auto& words = g.console.words;
    // Mended: held before the right side is read, which for a function word rewrites operandValue.
    const double left = g.eval.operandValue;
    g.eval.compareRight = OperandValue(g, words[3]);
    const double right = g.eval.compareRight;
    const std::string& relation = words[2];
    const bool holds = (relation == "<" && left < right) || (relation == ">" && left > right) ||
                       (relation == "=" && left == right) || (relation == "<>" && left != right) ||
                       (relation == "<=" && left <= right) || (relation == ">=" && left >= right);
    g.eval.conditionResult = holds ? 1 : 0;
}

int16_t Join(const std::string& join, int16_t second, int16_t first) {
    if (join == "and") return static_cast<int16_t>(second & first);
    if (join == "or") return static_cast<int16_t>(second | first);
    return static_cast<int16_t>(second ^ first);
}

}  // namespace

void EvaluateCondition(Game& g) {
    auto& words = g.console.words;
    g.eval.conditionResult = 0;
    g.eval.firstComparison = 0;
    g.eval.secondComparison = 0;
    EvaluateOperand(g, words[1]);
    Compare(g);
    if (g.eval.conditionResult == 1) g.eval.firstComparison = 1;
    if (!IsJoinWord(words[4])) {
        g.eval.conditionResult = g.eval.firstComparison;
        return;
    }
    EvaluateOperand(g, words[5]);
    words[2] = words[6];
    words[3] = words[7];
    Compare(g);
    if (g.eval.conditionResult == 1) g.eval.secondComparison = 1;
    g.eval.conditionResult = Join(words[4], g.eval.secondComparison, g.eval.firstComparison);
}

}  // namespace vyrex
