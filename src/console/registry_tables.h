// The registry's two name tables: which console name reaches which GameState field.
#pragma once
#include <span>
#include <string_view>
#include <variant>

#include "records/game_state.h"

namespace vyrex {

// A field by its type: "!" single, "%" (and inispeed) int16, "$" string.
using VariableField = std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*>;

struct VariableName {
    std::string_view name;
    VariableField field;
};

// In the order the names are compared; the first match wins.
std::span<const VariableName> WriteTable();
std::span<const VariableName> ReadTable();

}  // namespace vyrex
