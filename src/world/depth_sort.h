// SortDrawList: the back-to-front order of one pass, by a selection on the depth keys.
#pragma once

namespace vyrex {

struct Game;

inline constexpr float kSelectedMark = 32001.0f;

// Fills sortorder nearest first and sets sortcount; every selected key becomes 32001.
void SortDrawList(Game& g);

}  // namespace vyrex
