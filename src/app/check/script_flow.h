// The course of a console script's run: its markers, its labels, and what each run reaches.
#pragma once

#include "app/check/findings.h"
#include "app/check/script_lines.h"

namespace vyrex {

// The markers load sets (start and end, by the words anywhere in a line), the labels and the
// gosubs that find them by the game's own search, and a walk of the run from start: a return
// it meets with no gosub open, a return no gosub reaches, labels after end that it never reaches.
void CheckScriptFlow(const LoadedScript& script, Findings& findings);

}  // namespace vyrex
