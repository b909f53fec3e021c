// FlightStep: speed along the heading, lift from the ship's pitch, gravity and the floor.
#pragma once

struct Game;

void FlightStep(Game& g);
