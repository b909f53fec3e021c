// The per-frame flight physics: angles and position, thrust, lift, gravity and the floor, damping.
#pragma once

struct Game;

void UpdateAngles(Game& g);
void FlightStep(Game& g);
void DampRates(Game& g);
