// Setting a mode found by the scan: its description, fresh video memory, clip, page offsets, mouse.
#pragma once
#include <cstdint>

namespace vyrex {

class Machine;
struct VideoState;

// The VGA mode taken when no VESA mode of 320 x 200 x 8 is offered; it is set without VESA.
inline constexpr uint16_t kVgaMode320x200 = 0x13;

void InitVesaMode(VideoState& video, Machine& machine, uint16_t mode);

}  // namespace vyrex
