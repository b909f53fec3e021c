// Line indices kept inside the console's buffer, whatever value a script or a key makes of them.
#include "console/line_index.h"

#include <algorithm>

namespace vyrex {

int16_t ClampLine(int index) { return static_cast<int16_t>(std::clamp(index, 0, kLastConsoleLine)); }

const std::string& LineText(const ConsoleState& console, int index) {
    static const std::string kNoLine;
    if (index < 0 || index > kLastConsoleLine) return kNoLine;
    return console.lines[static_cast<size_t>(index)];
}

std::string& CurrentLine(ConsoleState& console) {
    console.current = ClampLine(console.current);
    return console.lines[static_cast<size_t>(console.current)];
}

}  // namespace vyrex
