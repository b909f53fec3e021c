// Words and names lose their leading and trailing blanks before they are looked up or shown.
#include "console/trim_blanks.h"

namespace vyrex {

std::string TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace vyrex
