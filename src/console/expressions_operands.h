// Operands: a word is a literal number or the name of a variable read through the registry.
#pragma once
#include <string>

namespace vyrex {

struct Game;

// The operand rule: a literal, or a variable looked up by name; sets operandValue.
void EvaluateOperand(Game& g, const std::string& word);
// The operand rule: a literal when its number value is not 0 or the word is "0", else a name.
double OperandValue(Game& g, const std::string& word);
// A word read as a variable name through GetVariable; the name goes into word slot 0.
double LookedUpValue(Game& g, const std::string& word);
// An assignment term: any word whose number value is 0, "0" too, is looked up.
double TermValue(Game& g, const std::string& word);

}  // namespace vyrex
