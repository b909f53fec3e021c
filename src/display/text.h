// Text in the 8 x 16 font, painted pixel by pixel into the active page.
#pragma once
#include <cstdint>
#include <string_view>

namespace vyrex {

struct VideoState;

inline constexpr int32_t kTransparent = -1;
// The font number of the BIOS's 8 x 16 font, the only one the game selects.
inline constexpr int16_t kRomFont8x16 = 1;

void SelectRomFont(VideoState& video, int16_t font);
void DrawText(VideoState& video, int16_t x, int16_t y, std::string_view text, int32_t foreground, int32_t background);

}  // namespace vyrex
