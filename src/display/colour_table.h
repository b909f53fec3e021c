// The 256-entry colour table of the display, written in 6-bit components.
#pragma once
#include <cstdint>

struct VideoState;

// Each component keeps the low 8 bits of its value, as a write to the colour port did.
void SetPaletteEntry(VideoState& video, int32_t index, int32_t red, int32_t green, int32_t blue);
