// Typed text from UTF-8 to the bytes of code page 437 that the old keyboard buffer held.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

// Printable ASCII stays itself, the upper half of the code page becomes its byte, and every
// other character (and any malformed sequence) is dropped.
std::string TypedCharacters(std::string_view utf8);

}  // namespace vyrex
