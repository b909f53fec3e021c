// The page's keys for a recording's player: KeyboardEvent.code to the player's key, as the window has them.
#include "platform/web/player_keys.h"

#include <utility>

namespace vyrex {

namespace {

constexpr std::pair<std::string_view, PlayerKey> kPlayerCodes[] = {
    {"Space", PlayerKey::Pause},           {"Period", PlayerKey::Step},        {"Minus", PlayerKey::Slower},
    {"NumpadSubtract", PlayerKey::Slower}, {"Equal", PlayerKey::Faster},       {"NumpadAdd", PlayerKey::Faster},
    {"ArrowLeft", PlayerKey::Back},        {"ArrowRight", PlayerKey::Forward}, {"Home", PlayerKey::Restart},
};

}  // namespace

std::optional<PlayerKey> PlayerKeyForCode(std::string_view code) {
    for (const auto& [name, key] : kPlayerCodes) {
        if (name == code) return key;
    }
    return std::nullopt;
}

}  // namespace vyrex
