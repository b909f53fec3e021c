// Words and names lose their leading and trailing blanks before they are looked up or shown.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

std::string TrimBlanks(std::string_view text);

}  // namespace vyrex
