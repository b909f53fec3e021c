// The text form of a number on the status line and in print: " 5", "-.25", " 1D+20".
#pragma once
#include <string>

namespace vyrex {

std::string FormatNumber(double value);

}  // namespace vyrex
