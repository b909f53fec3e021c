// The console variable registry: one record per GameState variable, its console name and its dump name.
#include "console/registry.h"

#include "console/expressions.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

// A double that no single or int16 field can hold: a read that leaves it found nothing.
constexpr double kNotFound = -724.902310311;

constexpr ConsoleAccess kBoth = ConsoleAccess::ReadWrite;
constexpr ConsoleAccess kRead = ConsoleAccess::ReadOnly;
constexpr ConsoleAccess kWrite = ConsoleAccess::WriteOnly;
constexpr ConsoleAccess kDump = ConsoleAccess::DumpOnly;

// A field under its own name, so the dump cannot drift from the record.
#define VYREX_FIELD(field) #field, &GameState::field

// A new variable is a field of GameState and a row here; docs/console.md's table of variables
// names it too. Console names are unique, so the order of the rows is the dump's alone.
constexpr GameVariable kGameVariables[] = {
    {VYREX_FIELD(dx), "dx!", kBoth},
    {VYREX_FIELD(dy), "dy!", kBoth},
    {VYREX_FIELD(dz), "dz!", kBoth},
    {VYREX_FIELD(dxspeed), "dxspeed!", kBoth},
    {VYREX_FIELD(dyspeed), "dyspeed!", kBoth},
    {VYREX_FIELD(dzspeed), "dzspeed!", kBoth},
    {VYREX_FIELD(theta), "theta!", kBoth},
    {VYREX_FIELD(phi), "phi!", kBoth},
    {VYREX_FIELD(stheta), "stheta!", kBoth},
    {VYREX_FIELD(sphi), "sphi!", kBoth},
    {VYREX_FIELD(movespeed), "", kDump},
    {VYREX_FIELD(thetarate), "", kDump},
    {VYREX_FIELD(phirate), "", kDump},
    {VYREX_FIELD(sthetarate), "", kDump},
    {VYREX_FIELD(sphirate), "", kDump},
    {VYREX_FIELD(speed), "speed!", kBoth},
    {VYREX_FIELD(per), "", kDump},
    {VYREX_FIELD(centrex), "", kDump},
    {VYREX_FIELD(centrey), "", kDump},
    {VYREX_FIELD(constphi), "constphi!", kBoth},
    {VYREX_FIELD(gridon), "", kDump},
    {VYREX_FIELD(sdx), "sdx!", kBoth},
    {VYREX_FIELD(sdy), "sdy!", kBoth},
    {VYREX_FIELD(sdz), "sdz!", kBoth},
    {VYREX_FIELD(sortit), "sortit%", kBoth},
    {VYREX_FIELD(col), "col%", kBoth},
    {VYREX_FIELD(var1), "var1!", kBoth},
    {VYREX_FIELD(var2), "var2!", kBoth},
    {VYREX_FIELD(var3), "var3!", kBoth},
    {VYREX_FIELD(var4), "var4!", kBoth},
    {VYREX_FIELD(var1str), "var1$", kBoth},
    {VYREX_FIELD(drawpage), "", kDump},
    {VYREX_FIELD(shotcount), "", kDump},
    {VYREX_FIELD(levelfile), "", kDump},
    {VYREX_FIELD(shipfile), "", kDump},
    {VYREX_FIELD(keytext), "", kDump},
    {VYREX_FIELD(steps), "steps!", kBoth},
    {VYREX_FIELD(printx), "printx%", kBoth},
    {VYREX_FIELD(printy), "printy%", kBoth},
    {VYREX_FIELD(printc), "printc%", kBoth},
    {VYREX_FIELD(accelerate), "accelerate!", kBoth},
    {VYREX_FIELD(speedvar), "speedvar!", kBoth},
    {VYREX_FIELD(jumpspeed), "jumpspeed!", kBoth},
    // Kept: adx!, ady!, lb% and rb% can only be read; jumpdown%, levellimit% and levellimit2% only written.
    {VYREX_FIELD(adx), "adx!", kRead},
    {VYREX_FIELD(ady), "ady!", kRead},
    {VYREX_FIELD(iniy), "iniy%", kBoth},
    {VYREX_FIELD(jumpdown), "jumpdown%", kWrite},
    {VYREX_FIELD(ac), "ac%", kBoth},
    {VYREX_FIELD(eac), "eac%", kBoth},
    {VYREX_FIELD(mac), "mac%", kBoth},
    {VYREX_FIELD(bac), "bac%", kBoth},
    {VYREX_FIELD(inispeed), "inispeed", kBoth},
    {VYREX_FIELD(downn), "downn%", kBoth},
    {VYREX_FIELD(levellimit), "levellimit%", kWrite},
    {VYREX_FIELD(levellimit2), "levellimit2%", kWrite},
    {VYREX_FIELD(obj), "obj%", kBoth},
    {VYREX_FIELD(spiker), "spiker%", kBoth},
    {VYREX_FIELD(grad), "grad%", kBoth},
    {VYREX_FIELD(zero), "zero%", kBoth},
    {VYREX_FIELD(gravity), "gravity%", kBoth},
    {VYREX_FIELD(wall), "wall%", kBoth},
    {VYREX_FIELD(fixfps), "fixfps%", kBoth},
    {VYREX_FIELD(mouseon), "mouseon%", kBoth},
    {VYREX_FIELD(lb), "lb%", kRead},
    {VYREX_FIELD(rb), "rb%", kRead},
};

#undef VYREX_FIELD

const GameVariable* Find(const std::string& name, bool (GameVariable::*reaches)() const) {
    for (const GameVariable& variable : kGameVariables)
        if (variable.consoleName == name && (variable.*reaches)()) return &variable;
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
    // Kept: the string goes to the string register only; resultValue keeps its not-found mark.
    void operator()(std::string GameState::*field) const { g.console.stringOperand = g.state.*field; }
};

struct NumberOf {
    const GameState& s;
    std::optional<double> operator()(float GameState::*field) const { return s.*field; }
    std::optional<double> operator()(int16_t GameState::*field) const { return s.*field; }
    std::optional<double> operator()(std::string GameState::*) const { return std::nullopt; }
};

}  // namespace

std::span<const GameVariable> GameVariables() { return kGameVariables; }

bool NamesFunction(const std::string& word) {
    for (const char* call : {"sin(", "cos(", "tan("})
        if (word.find(call) != std::string::npos) return true;
    return false;
}

void SetVariable(Game& g) {
    std::string& name = g.console.words[0];
    if (const GameVariable* variable = Find(name, &GameVariable::Writable)) {
        std::visit(StoreInto{g}, variable->field);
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
    if (const GameVariable* variable = Find(name, &GameVariable::Readable)) std::visit(LoadFrom{g}, variable->field);
    if (g.console.resultValue == kNotFound) {
        name = kInvalidCommandWord;
        g.console.resultValue = 0;
    }
}

std::optional<double> ReadVariable(const GameState& state, const std::string& name) {
    const GameVariable* variable = Find(name, &GameVariable::Readable);
    if (!variable) return std::nullopt;
    return std::visit(NumberOf{state}, variable->field);
}

}  // namespace vyrex
