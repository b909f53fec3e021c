// SDL's key names, for the settings file: checked and spelled as SDL spells them.
#pragma once
#include <optional>
#include <string>

namespace vyrex {

// The name as SDL writes it ("a" and "A" both give "A", "left" gives "Left"); none when SDL
// knows no key of that name.
std::optional<std::string> CanonicalKeyName(const std::string& name);
// Whether the window keeps the key of that name for itself (F12 takes pictures), so it can be
// no flight key.
bool WindowKeepsKey(const std::string& name);

}  // namespace vyrex
