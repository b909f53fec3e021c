// Conditions of if and loop: a r b, optionally joined by and, or, xor to a second a r b.
#pragma once
#include <string>

namespace vyrex {

struct Game;

// The condition in word slots 1 to 7 into conditionResult.
void EvaluateCondition(Game& g);
// and, or and xor join two comparisons.
bool IsJoinWord(const std::string& word);

}  // namespace vyrex
