// The flight key routines: each changes a rate, the speed or the grid flag by one frame's step.
#pragma once

namespace vyrex {

struct Game;

void TurnLeft(Game& g);
void TurnRight(Game& g);
void NoseDown(Game& g);
void NoseUp(Game& g);
void Thrust(Game& g);
void Brake(Game& g);
void ToggleGrid(Game& g);

}  // namespace vyrex
