// Console words and numbers: the number a word begins with, a number's text form, words without their blanks.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

// The number a word begins with: sign, digits, fraction and an E or D exponent; 0 when none.
double NumberValue(std::string_view word);

// The text form of a number: " 5", "-.25", " 1D+20".
std::string FormatNumber(double value);

// Words and names lose their leading and trailing blanks before they are looked up or shown.
std::string TrimBlanks(std::string_view text);

}  // namespace vyrex
