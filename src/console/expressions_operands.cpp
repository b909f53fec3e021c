// Operands: a word is a literal number or the name of a variable read through the registry.
#include "console/expressions_operands.h"

#include "console/number_value.h"
#include "console/registry.h"
#include "console/trim_blanks.h"
#include "records/game.h"

namespace vyrex {

double LookedUpValue(Game& g, const std::string& word) {
    g.console.words[0] = TrimBlanks(word);
    GetVariable(g);
    return g.console.resultValue;
}

double OperandValue(Game& g, const std::string& word) {
    const double value = NumberValue(word);
    // Only the bare "0" counts as a literal zero; "00", "0.0" and "-0" are looked up as names.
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

}  // namespace vyrex
