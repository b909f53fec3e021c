// The expression evaluator: operands, the three functions, assignments and the conditions of if and loop.
#pragma once
#include <string>

namespace vyrex {

struct Game;

// The operand rule: a literal when its number value is not 0 or the word is "0", else a name.
double OperandValue(Game& g, const std::string& word);
// The operand rule into operandValue.
void EvaluateOperand(Game& g, const std::string& word);
// A word read as a variable name through GetVariable; the name goes into word slot 0.
double LookedUpValue(Game& g, const std::string& word);
// An assignment term: any word whose number value is 0, "0" too, is looked up.
double TermValue(Game& g, const std::string& word);

// The function branch of GetVariable for a word holding "sin(", "cos(" or "tan(", in degrees.
void EvaluateFunction(Game& g);
// The text between a function word's first "(" and its first ")"; a RuntimeFault when the
// word has no ")" after its "(".
std::string FunctionArgument(const std::string& word);

// +, -, * and /; any other word in an operator's place leaves the running value as it is.
bool IsOperatorWord(const std::string& word);
// The six relations of a comparison; with any other word it is false.
bool IsRelationWord(const std::string& word);

// name = t1 op t2 op t3 op t4 over the word slots, combined strictly from left to right and
// stored with SetVariable.
void EvaluateAssignment(Game& g);

// The condition in word slots 1 to 7 into conditionResult: a r b, optionally joined by and, or,
// xor to a second a r b.
void EvaluateCondition(Game& g);
// and, or and xor join two comparisons.
bool IsJoinWord(const std::string& word);

}  // namespace vyrex
