// vyrex-check's reading of a palette file, pal256.pal, as the game loads it.
#pragma once
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// Errors where the game's loader stops start-up; warnings for values it rounds, entries given
// twice, the two entries the game fixes itself, and what follows the entry that ends the file.
Findings CheckPaletteFile(const std::string& path);

}  // namespace vyrex
