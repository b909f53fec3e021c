// SetVariable and GetVariable: console names to GameState fields, with their conversions.
#include "console/registry.h"

#include "console/console_local.h"
#include "console/expressions_function.h"
#include "console/registry_tables.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

// A double that no single or int16 field can hold: a read that leaves it found nothing.
constexpr double kNotFound = -724.902310311;

const VariableName* Find(std::span<const VariableName> table, const std::string& name) {
    for (const VariableName& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

struct StoreInto {
    Game& g;
    // Mended: a value past the single range is held at its largest single instead of abandoning the line.
    void operator()(float GameState::*field) const { g.state.*field = ClampToSingle(g.console.resultValue); }
    // Mended: a value past the int16 range is held at its end, NaN at 0, instead of abandoning the line.
    void operator()(int16_t GameState::*field) const { g.state.*field = RoundToInt16(g.console.resultValue); }
    void operator()(std::string GameState::*field) const { g.state.*field = g.console.stringOperand; }
};

struct LoadFrom {
    Game& g;
    void operator()(float GameState::*field) const { g.console.resultValue = g.state.*field; }
    void operator()(int16_t GameState::*field) const { g.console.resultValue = g.state.*field; }
    // The string goes to the string register only; resultValue keeps its not-found mark.
    void operator()(std::string GameState::*field) const { g.console.stringOperand = g.state.*field; }
};

bool NamesFunction(const std::string& word) {
    for (const char* call : {"sin(", "cos(", "tan("})
        if (word.find(call) != std::string::npos) return true;
    return false;
}

}  // namespace

void SetVariable(Game& g) {
    std::string& name = g.console.words[0];
    if (const VariableName* entry = Find(WriteTable(), name)) {
        std::visit(StoreInto{g}, entry->field);
        return;
    }
    name = kInvalidCommandWord;
}

void GetVariable(Game& g) {
    std::string& name = g.console.words[0];
    g.console.resultValue = kNotFound;
    if (NamesFunction(name)) {
        EvaluateFunction(g);
        return;
    }
    if (const VariableName* entry = Find(ReadTable(), name)) std::visit(LoadFrom{g}, entry->field);
    if (g.console.resultValue == kNotFound) {
        name = kInvalidCommandWord;
        g.console.resultValue = 0;
    }
}

}  // namespace vyrex
