// The welcome and help text shown on the 640 x 480 screen before the game starts.
#pragma once
#include <string>
#include <vector>

namespace vyrex {

// The 28 lines of the welcome and help text.
const std::vector<std::string>& WelcomeText();

}  // namespace vyrex
