// The page's player takes the window player's keys by their place on the keyboard, and no others.
#include "platform/web/player_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vyrex {

TEST(PlayerKeyForCode, TheWindowsPlayerKeysByTheirPlaceAndNoOthers) {
    const std::vector<std::pair<std::string_view, std::optional<PlayerKey>>> codes = {
        {"Space", PlayerKey::Pause},
        {"Period", PlayerKey::Step},
        {"Minus", PlayerKey::Slower},
        {"NumpadSubtract", PlayerKey::Slower},
        {"Equal", PlayerKey::Faster},
        {"NumpadAdd", PlayerKey::Faster},
        {"ArrowLeft", PlayerKey::Back},
        {"ArrowRight", PlayerKey::Forward},
        {"Home", PlayerKey::Restart},
        {"KeyA", std::nullopt},
        {"Escape", std::nullopt},
        {"NumpadDecimal", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [code, key] : codes) EXPECT_EQ(PlayerKeyForCode(code), key) << code;
}

}  // namespace vyrex
