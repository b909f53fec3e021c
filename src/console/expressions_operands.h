// The evaluator's own helpers for turning words into values, shared by its routines.
#pragma once
#include <string>
#include <string_view>

struct Game;

// The operand rule: a literal when its number value is not 0 or the word is "0", else a name.
double OperandValue(Game& g, const std::string& word);
// A word read as a variable name through GetVariable; the name goes into word slot 0.
double LookedUpValue(Game& g, const std::string& word);
// An assignment term: any word whose number value is 0, "0" too, is looked up.
double TermValue(Game& g, const std::string& word);
