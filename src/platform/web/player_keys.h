// The page's keys for a recording's player: KeyboardEvent.code to the player's key, as the window has them.
#pragma once
#include <optional>
#include <string_view>

#include "platform/player_controls.h"

namespace vyrex {

// Space, '.', '-', '+' (the key that types '='), Left, Right and Home, the keypad's minus and plus
// too; none for another key.
std::optional<PlayerKey> PlayerKeyForCode(std::string_view code);

}  // namespace vyrex
