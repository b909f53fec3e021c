// The expression evaluator: operands, the three functions, assignments and the conditions of if and loop.
#include "console/expressions.h"

#include <cmath>

#include "console/console_text.h"
#include "console/registry.h"
#include "fault/runtime_fault.h"
#include "records/game.h"

namespace vyrex {

namespace {

// Kept: the game's pi as the single it is stored in, widened: 3.1419999599456787, not pi.
constexpr double kFunctionPi = static_cast<double>(kPi);

void NameFunction(Game& g, const std::string& word) {
    // Checked in this order, so a later name in the same word wins.
    for (const char* name : {"sin", "cos", "tan"})
        if (word.find(std::string(name) + "(") != std::string::npos) g.eval.functionName = name;
}

}  // namespace

std::string FunctionArgument(const std::string& word) {
    const size_t open = word.find('(');
    const size_t close = word.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw RuntimeFault("Function argument without its closing parenthesis", word);
    return word.substr(open + 1, close - open - 1);
}

namespace {

// The operator word always sits in slot 3; later operators are copied there before use.
void ApplyOperator(Game& g) {
    const std::string& op = g.console.words[3];
    // A word that is no operator leaves the running value as it is; its term was still read.
    if (!IsOperatorWord(op)) return;
    double& accumulator = g.eval.accumulator;
    const double operand = g.eval.operandValue;
    if (op == "+") accumulator += operand;
    else if (op == "-") accumulator -= operand;
    else if (op == "*") accumulator *= operand;
    else if (op == "/") {
        if (operand == 0) throw RuntimeFault("Division by zero");
        accumulator /= operand;
    }
}

// The relation in slot 2 between the left value in operandValue and the operand in slot 3.
void Compare(Game& g) {
    auto& words = g.console.words;
    // Mended: held before the right side is read, which for a function word rewrites operandValue.
    const double left = g.eval.operandValue;
    g.eval.compareRight = OperandValue(g, words[3]);
    const double right = g.eval.compareRight;
    const std::string& relation = words[2];
    const bool holds =
        IsRelationWord(relation) && ((relation == "<" && left < right) || (relation == ">" && left > right) ||
                                     (relation == "=" && left == right) || (relation == "<>" && left != right) ||
                                     (relation == "<=" && left <= right) || (relation == ">=" && left >= right));
    g.eval.conditionResult = holds ? 1 : 0;
}

int16_t Join(const std::string& join, int16_t second, int16_t first) {
    if (join == "and") return static_cast<int16_t>(second & first);
    if (join == "or") return static_cast<int16_t>(second | first);
    return static_cast<int16_t>(second ^ first);
}

}  // namespace

bool IsOperatorWord(const std::string& word) { return word == "+" || word == "-" || word == "*" || word == "/"; }

bool IsRelationWord(const std::string& word) {
    for (const char* relation : {"<", ">", "=", "<>", "<=", ">="})
        if (word == relation) return true;
    return false;
}

double LookedUpValue(Game& g, const std::string& word) {
    // Kept: the word is looked up as it stands, so -dx! names no variable rather than dx! negated.
    g.console.words[0] = TrimBlanks(word);
    GetVariable(g);
    return g.console.resultValue;
}

double OperandValue(Game& g, const std::string& word) {
    const double value = NumberValue(word);
    // Kept: only the bare "0" counts as a literal zero; "00", "0.0" and "-0" are looked up as names.
    if (value != 0 || word == "0") return value;
    return LookedUpValue(g, word);
}

double TermValue(Game& g, const std::string& word) {
    const double value = NumberValue(word);
    // Terms look up even "0"; the lookup fails and gives 0 all the same.
    if (value != 0) return value;
    return LookedUpValue(g, word);
}

void EvaluateOperand(Game& g, const std::string& word) { g.eval.operandValue = OperandValue(g, word); }

void EvaluateFunction(Game& g) {
    const std::string word = g.console.words[0];
    NameFunction(g, word);
    const std::string argument = FunctionArgument(word);
    g.eval.operandValue = NumberValue(argument);
    // A zero argument, "0" included, is taken for a variable name, so sin(0) reports invalid.
    if (g.eval.operandValue == 0) g.eval.operandValue = LookedUpValue(g, argument);
    const double radians = g.eval.operandValue * kFunctionPi / 180;
    const std::string& name = g.eval.functionName;
    if (name == "sin") g.console.resultValue = std::sin(radians);
    else if (name == "cos") g.console.resultValue = std::cos(radians);
    else if (name == "tan") g.console.resultValue = std::tan(radians);
}

void EvaluateAssignment(Game& g) {
    auto& words = g.console.words;
    g.eval.savedName = words[0];
    g.eval.operandValue = TermValue(g, words[2]);
    // Kept: no precedence, every operator works on the running value, so 2 + 3 * 4 gives 20.
    g.eval.accumulator = g.eval.operandValue;
    if (!words[3].empty()) {
        g.eval.operandValue = TermValue(g, words[4]);
        ApplyOperator(g);
        if (!words[5].empty()) {
            g.eval.operandValue = TermValue(g, words[6]);
            words[3] = words[5];
            ApplyOperator(g);
        }
    }
    if (!words[5].empty() && !words[7].empty()) {
        g.eval.operandValue = TermValue(g, words[8]);
        words[3] = words[7];
        ApplyOperator(g);
    }
    words[0] = g.eval.savedName;
    g.console.resultValue = g.eval.accumulator;
    SetVariable(g);
}

bool IsJoinWord(const std::string& word) { return word == "and" || word == "or" || word == "xor"; }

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
