// The console variable registry: game variables by their console names.
#pragma once

namespace vyrex {

struct Game;

// Stores resultValue (or stringOperand) into the field named by word slot 0.
void SetVariable(Game& g);
// Loads the field named by word slot 0 into resultValue.
void GetVariable(Game& g);

}  // namespace vyrex
