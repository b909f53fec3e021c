// Bytes of a file or a player inside a message: quoted, cut at a readable length, control characters escaped.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vyrex {

// The most bytes of one quote a message holds: with the rest of the message, one terminal line.
inline constexpr size_t kQuotedBytes = 64;

// text between two marks. A longer text than limit is cut there (never inside a UTF-8
// character), "..." ends what is left of it, and " (cut, N bytes)" after the closing mark gives its
// whole length. The bytes stay as they are: a fault's reason is data the dump keeps, so the
// control characters are escaped only where a message is printed (EscapedText).
std::string Quoted(std::string_view text, std::string_view mark = "\"", size_t limit = kQuotedBytes);

// Where text may be cut at most limit bytes in without splitting a UTF-8 character: limit, or the
// start of the character whose byte stands there (three steps back at most, so bytes that are no
// UTF-8 are cut near limit all the same); the text's end when it is no longer than limit.
size_t CharacterCut(std::string_view text, size_t limit);

// Tab, CR and LF as \t, \r and \n; the other control characters (0 to 31 and 127) as \xHH.
// Every other byte, a backslash included, is kept as it is.
std::string EscapedText(std::string_view text);

}  // namespace vyrex
