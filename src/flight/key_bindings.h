// HandleKeys: console mode hands the key to the console, flight mode polls the ten flight keys.
#pragma once

struct Game;

void HandleKeys(Game& g);
// Escape: text mode first, then the keyboard handler goes, then the program ends.
void LeaveTheGame(Game& g);
void TurnLeft(Game& g);
void TurnRight(Game& g);
void NoseDown(Game& g);
void NoseUp(Game& g);
void Thrust(Game& g);
void Brake(Game& g);
void ToggleGrid(Game& g);
