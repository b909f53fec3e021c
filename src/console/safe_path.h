// The console's file names stay inside the game's folder: save, load and open refuse the others.
#pragma once
#include <string>

#include "files/confined_open.h"

namespace vyrex {

// Unless the name stays (StaysInWorkingFolder), a RuntimeFault with the message failure (what
// cannot be done) and the reason "the name reaches outside the game's folder". Links in a name
// that stays are held inside by the opener (files/confined_open.h).
void RequireInWorkingFolder(const std::string& name, const std::string& failure);

}  // namespace vyrex
