// vyrex-check --info: what a recording says of itself in its header, and how long and how many frames it plays.
#pragma once
#include <ostream>
#include <string>

namespace vyrex {

// Prints the header's comment lines, then "length S s" and "frames N", and the line the runner
// would stop at if one does not read; a script without a header says so first. The status is
// kCheckFoundErrors when the file cannot be read.
int PrintRecordingInfo(const std::string& path, std::ostream& out);

}  // namespace vyrex
