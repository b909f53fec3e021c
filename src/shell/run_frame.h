// One frame: console overlay, script, keys, page flip, key read, flight and the world, in that order.
#pragma once

struct Game;

// One frame in its ten steps.
void RunFrame(Game& g);
