// vyrex-check's reading of a console script file (.txt), as load puts it into the console and run runs it.
#pragma once
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// Errors for what makes a line report an invalid command or fault, or a run end where it was
// not meant to; warnings for what the interpreter passes over or takes otherwise than written.
Findings CheckScriptFile(const std::string& path);

}  // namespace vyrex
