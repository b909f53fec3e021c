// Constants that several of the console's files share.
#pragma once
#include <string_view>

namespace vyrex {

// What a failed lookup or a refused command leaves in word slot 0.
inline constexpr std::string_view kInvalidCommandWord = "invalid command";
// Text rows of the open console; the status line shows only at this height.
inline constexpr float kConsoleFullHeight = 8;

}  // namespace vyrex
