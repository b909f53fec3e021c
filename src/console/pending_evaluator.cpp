// Placeholders so the game links while the evaluator and the registry are written; each goes when its routine lands.
#include "shell/game.h"
#include "console/expressions.h"
#include "console/registry.h"

double NumberValue(std::string_view) { return 0; }
void EvaluateOperand(Game&, const std::string&) {}
void EvaluateAssignment(Game&) {}
void EvaluateFunction(Game&) {}
void EvaluateCondition(Game&) {}
std::string FormatNumber(double) { return {}; }
void SetVariable(Game&) {}
void GetVariable(Game&) {}
