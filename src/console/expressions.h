// The expression evaluator: number values of words, operands, assignments, functions, conditions.
#pragma once
#include <string>
#include <string_view>

struct Game;

// The number a word begins with (sign, digits, fraction, E or D exponent); 0 when none.
double NumberValue(std::string_view word);
// The operand rule: a literal, or a variable looked up by name; sets operandValue.
void EvaluateOperand(Game& g, const std::string& word);
// name = t1 op t2 ... over the word slots, stored with SetVariable.
void EvaluateAssignment(Game& g);
// The function branch of GetVariable for a word holding "sin(", "cos(" or "tan(".
void EvaluateFunction(Game& g);
// The condition in word slots 1 to 7 into conditionResult.
void EvaluateCondition(Game& g);
// The text form of a number: " 5", "-.25", " .5", " 1D+20".
std::string FormatNumber(double value);
