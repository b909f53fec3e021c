// The mouse event record: installed with every mode set, removed when the graphics mode ends.
#pragma once
#include <cstdint>

namespace vyrex {

class Machine;
struct VideoState;

void InstallMouseHandler(VideoState& video, Machine& machine);
void RemoveMouseHandler(VideoState& video, Machine& machine);
// Hooked to the machine's mouse driver: every mouse event while the handler is installed.
void MouseEventHandler(VideoState& video, int16_t x, int16_t y, int16_t buttons);

}  // namespace vyrex
