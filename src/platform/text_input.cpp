// Typed text from UTF-8 to the bytes of code page 437 that the old keyboard buffer held.
#include "platform/text_input.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/code_page_437.h"

namespace vyrex {

namespace {

// One UTF-8 sequence from the front of text; nullopt (and one byte skipped) when malformed.
std::optional<char32_t> NextCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x06 ? 2
                          : (lead >> 4) == 0x0E ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    return cp;
}

std::optional<char> CodePageByte(char32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return static_cast<char>(cp);
    for (size_t code = 0x80; code < kCodePage437.size(); ++code) {
        if (kCodePage437[code] == cp) return static_cast<char>(code);
    }
    return std::nullopt;
}

}  // namespace

std::string TypedCharacters(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) {
        const auto cp = NextCodePoint(utf8);
        if (!cp) continue;
        if (const auto byte = CodePageByte(*cp)) bytes.push_back(*byte);
    }
    return bytes;
}

}  // namespace vyrex
