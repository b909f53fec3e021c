// The number a console word begins with: sign, digits, fraction and an E or D exponent.
#pragma once
#include <string_view>

namespace vyrex {

// The number a word begins with; 0 when none.
double NumberValue(std::string_view word);

}  // namespace vyrex
