// The video modes: the presence test of VESA, the scan for a mode of a size and depth, setting it, and text mode again.
#pragma once
#include <cstdint>

namespace vyrex {

class Machine;
struct VideoState;

void SetMode800x600(VideoState& video, Machine& machine, int16_t& bitsPerPixel);
void SetVesaMode(VideoState& video, Machine& machine, int16_t width, int16_t height, int16_t& bitsPerPixel);
int16_t DetectVesa(VideoState& video, Machine& machine);
void LeaveGraphicsMode(VideoState& video, Machine& machine);

}  // namespace vyrex
