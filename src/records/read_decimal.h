// Reading decimal text into a double or a single, with the same correctly rounded result on every machine.
#pragma once
#include <charconv>

namespace vyrex {

// Reads the number that [first, last) begins with, as std::from_chars does: no leading plus,
// "inf" and "nan" taken, and a number past the range of the type (overflowing, or rounding to
// zero though it has a non-zero digit) reported as result_out_of_range with value untouched.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value);
std::from_chars_result ReadDecimal(const char* first, const char* last, float& value);

}  // namespace vyrex
