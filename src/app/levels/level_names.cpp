// The names of the levels in levels/: which a player may give, and the one a dropped level takes.
#include "app/levels/level_names.h"

#include "fault/message_text.h"

namespace vyrex {

bool IsLevelName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string LevelNameFrom(std::string_view raw) {
    while (!raw.empty() && raw.front() == '.') raw.remove_prefix(1);
    std::string name;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        name += (byte < 0x20 || byte == 0x7F || c == '/') ? '_' : c;
    }
    name.resize(CharacterCut(name, kLevelNameBytes));
    return name.empty() ? "level" : name;
}

std::string NumberedName(const std::string& name, int number) {
    return number <= 1 ? name : name + " " + std::to_string(number);
}

}  // namespace vyrex
