// Assignments: name = t1 op t2 op t3 op t4, combined strictly from left to right.
#pragma once

namespace vyrex {

struct Game;

// name = t1 op t2 ... over the word slots, stored with SetVariable.
void EvaluateAssignment(Game& g);

}  // namespace vyrex
