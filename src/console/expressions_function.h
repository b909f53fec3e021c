// The three functions a word can call: sin(, cos( and tan( of an argument in degrees.
#pragma once

namespace vyrex {

struct Game;

// The function branch of GetVariable for a word holding "sin(", "cos(" or "tan(".
void EvaluateFunction(Game& g);

}  // namespace vyrex
