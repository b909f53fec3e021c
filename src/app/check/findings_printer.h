// Findings printed as compilers print them: FILE:LINE:COLUMN: error: ..., the line, a caret under the fault.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "app/check/findings.h"

namespace vyrex {

// The most bytes of a line shown under a finding; a longer line is shown around the fault.
inline constexpr size_t kShownLineBytes = 100;

// Every finding, by line (those of the whole file first), each followed by its notes. The name is
// the file as the command line named it; control characters are escaped throughout.
void PrintFindings(std::ostream& out, const std::string& name, const Findings& findings);

// The source line and the caret line under it for a fault at column, width bytes wide:
// "  ab\tc" and column 5 give "  ab\tc" escaped and the caret under the c.
std::string MarkedLine(std::string_view line, int64_t column, size_t width);

}  // namespace vyrex
