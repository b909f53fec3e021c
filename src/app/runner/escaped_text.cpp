// Text for a message line: control characters shown as escapes instead of invisible bytes.
#include "app/runner/escaped_text.h"

#include <cstdio>

namespace vyrex {

std::string EscapedText(std::string_view text) {
    // Decided: control characters only, so a message stays one visible line; a backslash stays itself.
    std::string shown;
    for (const char c : text) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (c == '\t') shown += "\\t";
        else if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else if (code < 32 || code == 127) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace vyrex
