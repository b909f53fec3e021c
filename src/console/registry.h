// The console variable registry: one record per GameState variable, its console name and its dump name.
//
// How to use it: a console line `dx! = 5` ends with the name in word slot 0 and the value in
// resultValue, and SetVariable(g) stores it; `print dx!` looks the name up with GetVariable(g),
// which leaves the value in resultValue. Both go through one table, kGameVariables in
// registry.cpp, which the state dump walks too:
//
//     for (const GameVariable& v : GameVariables())   // in the dump's order
//         if (v.Readable()) std::cout << v.consoleName << " is GameState::" << v.dumpedAs << "\n";
//
// A new variable is a GameState field and one row of that table (docs/hacking.md, "Add a
// console variable"); GameVariables.* holds the table, the dump and docs/console.md together.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "records/game_state.h"

namespace vyrex {

struct Game;

// What a failed lookup or a refused command leaves in word slot 0.
inline constexpr std::string_view kInvalidCommandWord = "invalid command";

// A field by its type: "!" single, "%" (and inispeed) int16, "$" string.
using VariableField = std::variant<float GameState::*, int16_t GameState::*, std::string GameState::*>;

// How the console reaches a variable; DumpOnly for a field that has no console name at all.
enum class ConsoleAccess { DumpOnly, ReadOnly, WriteOnly, ReadWrite };

struct GameVariable {
    std::string_view dumpedAs;  // the field's own name, under which the state dump shows it
    VariableField field;
    std::string_view consoleName;  // "" for DumpOnly
    ConsoleAccess access;

    constexpr bool Readable() const { return access == ConsoleAccess::ReadOnly || access == ConsoleAccess::ReadWrite; }
    constexpr bool Writable() const { return access == ConsoleAccess::WriteOnly || access == ConsoleAccess::ReadWrite; }
};

// GameState's scalar fields, in the order the state dump's "game" object lists them.
std::span<const GameVariable> GameVariables();

// A word holding "sin(", "cos(" or "tan(" anywhere: GetVariable evaluates it as a function.
bool NamesFunction(const std::string& word);

// Stores resultValue (or stringOperand) into the field named by word slot 0.
void SetVariable(Game& g);
// Loads the field named by word slot 0 into resultValue.
void GetVariable(Game& g);
// The number a console read of name gives, found in the read table as GetVariable finds it,
// with nothing of the console touched: none for a name the table lacks, and for var1$, whose
// read gives no number. Functions (sin( and the like) are no names here.
std::optional<double> ReadVariable(const GameState& state, const std::string& name);

}  // namespace vyrex
