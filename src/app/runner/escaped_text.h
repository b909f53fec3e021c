// Text for a message line: control characters shown as escapes instead of invisible bytes.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

// Tab, CR and LF as \t, \r and \n; the other control characters (0 to 31 and 127) as \xHH.
// Every other byte, a backslash included, is kept as it is.
std::string EscapedText(std::string_view text);

}  // namespace vyrex
