// Assignments: name = t1 op t2 op t3 op t4, combined strictly from left to right.
#include "console/expressions_assignment.h"

#include "console/expressions_operands.h"
#include "console/registry.h"
#include "records/game.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// The operator word always sits in slot 3; later operators are copied there before use.
void ApplyOperator(Game& g) {
    const std::string& op = g.console.words[3];
    double& accumulator = g.eval.accumulator;
    const double operand = g.eval.operandValue;
    if (op == "+") accumulator += operand;
    else if (op == "-") accumulator -= operand;
    else if (op == "*") accumulator *= operand;
    else if (op == "/") {
        if (operand == 0) throw RuntimeFault("Division by zero");
        accumulator /= operand;
    }
    // Any other operator word leaves the running value as it is; its term was still read.
}

}  // namespace

void EvaluateAssignment(Game& g) {
    auto& words = g.console.words;
    g.eval.savedName = words[0];
    g.eval.operandValue = TermValue(g, words[2]);
    // No precedence: every operator works on the running value, so 2 + 3 * 4 gives 20.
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

}  // namespace vyrex
