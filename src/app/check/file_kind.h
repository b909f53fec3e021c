// The kinds of file vyrex-check reads, told by a file's name or named on the command line.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vyrex {

enum class FileKind { Level, Ship, Palette, Picture, Script };

// nship.3dl is the ship model, any other .3dl a level; .pal a palette, .bmp the start-up
// picture, .txt a console script (the extension in any case). Nothing for any other name.
std::optional<FileKind> KindFromName(const std::string& path);
// "level", "ship", "palette", "picture" or "script"; nothing for another word.
std::optional<FileKind> KindFromWord(std::string_view word);
// The words KindFromWord takes, for the help: "level, ship, palette, picture, script".
std::string KindWords();

}  // namespace vyrex
