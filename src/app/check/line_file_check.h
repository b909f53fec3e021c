// vyrex-check's reading of the .3dl line files, the level and the ship model, as the game loads them.
#pragma once
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// Errors where the game's loader stops start-up; warnings for lines of zero length, colours the
// palette cannot show, lines far outside the level's bounds and what the loader never reads.
Findings CheckLevelFile(const std::string& path);
Findings CheckShipFile(const std::string& path);

}  // namespace vyrex
