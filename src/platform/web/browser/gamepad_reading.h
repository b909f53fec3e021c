// The gamepads the browser reports, each slot of navigator.getGamepads() read as a pad of the standard layout.
#pragma once
#include <optional>
#include <vector>

#include "platform/web/standard_pads.h"

namespace vyrex {

// One entry a slot; none where the slot is empty or its pad's layout is not the standard one,
// whose buttons' places are unknown.
std::vector<std::optional<StandardPad>> ReadGamepads();

}  // namespace vyrex
