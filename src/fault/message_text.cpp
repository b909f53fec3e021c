// Bytes of a file or a player inside a message: quoted, cut at a readable length, control characters escaped.
#include "fault/message_text.h"

#include <cstdio>

namespace vyrex {

namespace {

bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

size_t CharacterCut(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    // Mended: level names, titles and recordings' names stepped back over every continuation byte,
    // so bytes that are no UTF-8 were cut to nothing; a UTF-8 character is at most four bytes long:
    // three steps back reach its first byte.
    size_t cut = limit;
    for (int step = 0; step < 3 && cut > 0 && ContinuesCharacter(text[cut]); ++step) --cut;
    return cut;
}

std::string Quoted(std::string_view text, std::string_view mark, size_t limit) {
    std::string quote(mark);
    // Mended: cut at a readable length, so a file's hundred-megabyte item no longer floods the terminal.
    if (text.size() <= limit) return quote.append(text).append(mark);
    quote.append(text.substr(0, CharacterCut(text, limit))).append("...").append(mark);
    return quote + " (cut, " + std::to_string(text.size()) + " bytes)";
}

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
