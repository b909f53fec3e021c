// Line indices kept inside the console's buffer, whatever value a script or a key makes of them.
#pragma once
#include <cstdint>
#include <string>

#include "records/console_state.h"

namespace vyrex {

// The index moved into 0..kLastConsoleLine.
int16_t ClampLine(int index);
// The line at index, or an empty line for an index outside the buffer.
const std::string& LineText(const ConsoleState& console, int index);
// The current line, with current first brought back inside the buffer.
std::string& CurrentLine(ConsoleState& console);

}  // namespace vyrex
