// The start-up read of the picture file: rows walked through, nothing shown.
#pragma once
#include <string>

namespace vyrex {

struct Game;

void ReadStartupPicture(Game& g, const std::string& fileName);

}  // namespace vyrex
