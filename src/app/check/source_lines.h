// The lines of a data file that findings stand on, read once from the file to be shown under them.
#pragma once
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// The most bytes of one line kept for showing: a longer line is shown from its start only.
inline constexpr size_t kKeptLineBytes = 65536;

// Fills findings.lines with every line a finding or note stands on. Lines end at LF, as the
// data files' items count them; a CR before the LF is not shown.
void ShowLinesOfFile(const std::string& path, Findings& findings);

}  // namespace vyrex
