// One frame: console overlay, script, keys, page flip, key read, flight and the world, in that order.
#pragma once

namespace vyrex {

struct Game;

// One frame in its ten steps.
void RunFrame(Game& g);
// Steps 2 and 3: a run asked for starts, then a waiting one goes on when its step is due.
void RunScriptSteps(Game& g);

}  // namespace vyrex
