// The script runner: the lines between the markers, run inside the frames and paced by the clock.
#pragma once

namespace vyrex {

struct Game;

void StartScript(Game& g);
void ContinueScript(Game& g);

}  // namespace vyrex
