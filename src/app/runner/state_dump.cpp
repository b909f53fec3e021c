// The state dump of the headless runner: every record of the game as one JSON object.
#include "app/runner/state_dump.h"

#include <concepts>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/runner/json_writer.h"
#include "console/console_draw.h"
#include "console/registry.h"
#include "records/game.h"

namespace vyrex {

namespace {

// Overload resolution picks the writer from the field's own type: a float matches here exactly
// instead of widening to double, so it goes to Single.
void Put(JsonWriter& w, std::string_view name, float value) { w.Name(name).Single(value); }
void Put(JsonWriter& w, std::string_view name, double value) { w.Name(name).Double(value); }
// Takes integers of every width and sign, and bool as well, since bool is an integral type: a bool
// field put this way goes to Integer, not to Bool as "ended" does in StateDump.
void Put(JsonWriter& w, std::string_view name, std::integral auto value) { w.Name(name).Integer(value); }
void Put(JsonWriter& w, std::string_view name, const std::string& value) { w.Name(name).String(value); }

template <typename Table>
void PutArray(JsonWriter& w, const char* name, const Table& table) {
    w.Name(name).OpenArray();
    for (const auto& value : table) {
        // The loop variable is a const reference, so decay strips that before the comparison;
        // without it neither test would match and floats would fall through to Integer.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) w.Single(value);
        else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) w.String(value);
        else w.Integer(value);
    }
    w.CloseArray();
}

// A field under its own name, so the dump cannot drift from the record.
#define VYREX_PUT(record, field) Put(w, #field, record.field)

// The "game" object walks the registry, so every variable the console names is dumped with it.
void PutGame(JsonWriter& w, const GameState& s) {
    // Each registry entry holds a pointer to a GameState member in a variant; the generic lambda
    // is compiled once per alternative, so s.*field has the member's real type and selects the
    // matching Put. Keys come out in registry order.
    w.Name("game").OpenObject();
    for (const GameVariable& variable : GameVariables())
        std::visit([&](auto field) { Put(w, variable.dumpedAs, s.*field); }, variable.field);
    w.CloseObject();
}

// A world list ends at its first record with the end mark; a table without one is listed whole.
template <typename Table>
void PutLines(JsonWriter& w, const char* name, const Table& table) {
    w.Name(name).OpenArray();
    for (const LineRecord& line : table) {
        // The marked record is not written itself: end marks 0, 0, 1 give two rows, and a mark on
        // the first record gives an empty array.
        if (line.endmark == 1) break;
        w.OpenArray();
        // A row is positional, eight numbers without names: both end points, then colour and
        // spare. Reordering them changes the dump's format for its readers.
        for (const float coordinate : {line.x1, line.y1, line.z1, line.x2, line.y2, line.z2}) w.Single(coordinate);
        w.Integer(line.colour);
        w.Integer(line.spare);
        w.CloseArray();
    }
    w.CloseArray();
}

void PutTables(JsonWriter& w, const GameState& s) {
    w.Name("tables").OpenObject();
    PutArray(w, "sintable", s.sintable);
    PutArray(w, "costable", s.costable);
    PutLines(w, "levellines", s.levellines);
    PutLines(w, "shiplines", s.shiplines);
    PutLines(w, "gridlines", s.gridlines);
    w.CloseObject();
    // A sibling of "tables", not nested in it, though both read the same GameState.
    w.Name("render").OpenObject();
    VYREX_PUT(s, passcount);
    VYREX_PUT(s, sortcount);
    w.CloseObject();
}

void PutConsole(JsonWriter& w, const Game& g) {
    const ConsoleState& c = g.console;
    w.Name("console").OpenObject();
    PutArray(w, "lines", c.lines);
    VYREX_PUT(c, current);
    VYREX_PUT(c, open);
    VYREX_PUT(c, opening);
    VYREX_PUT(c, height);
    VYREX_PUT(c, viewStart);
    PutArray(w, "words", c.words);
    VYREX_PUT(c, savedLine);
    VYREX_PUT(c, resultValue);
    VYREX_PUT(c, stringOperand);
    // The status line is no field of ConsoleState: it is composed from the whole game at the time
    // of the dump, which is why this function takes Game.
    w.Name("status").String(StatusLineText(g));
    w.CloseObject();
}

void PutScript(JsonWriter& w, const ScriptState& r) {
    // The macro turns each field name into its key, so renaming a field here renames it in the
    // dump that outside tests read.
    w.Name("script").OpenObject();
    VYREX_PUT(r, doLine);
    VYREX_PUT(r, startLine);
    VYREX_PUT(r, endLine);
    VYREX_PUT(r, printStartLine);
    VYREX_PUT(r, printEndLine);
    VYREX_PUT(r, callDepth);
    PutArray(w, "returnLines", r.returnLines);
    PutArray(w, "returnDoLines", r.returnDoLines);
    VYREX_PUT(r, jumpTarget);
    VYREX_PUT(r, runRequest);
    VYREX_PUT(r, running);
    VYREX_PUT(r, yieldRequest);
    VYREX_PUT(r, stepTime);
    VYREX_PUT(r, consoleLine);
    VYREX_PUT(r, loopMode);
    VYREX_PUT(r, printText);
    VYREX_PUT(r, quoteMode);
    w.CloseObject();
}

void PutEval(JsonWriter& w, const EvalRegisters& e) {
    w.Name("eval").OpenObject();
    VYREX_PUT(e, operandValue);
    VYREX_PUT(e, accumulator);
    VYREX_PUT(e, compareRight);
    VYREX_PUT(e, conditionResult);
    VYREX_PUT(e, firstComparison);
    VYREX_PUT(e, secondComparison);
    VYREX_PUT(e, functionName);
    VYREX_PUT(e, savedName);
    w.CloseObject();
}

void PutKeyboardAndVideo(JsonWriter& w, const Game& g) {
    w.Name("keyboard").OpenObject();
    w.Name("installed").Integer(g.keyboard.installed);
    // Lists the codes held rather than the flags: with only keydown[29] and keydown[42] at 1 it
    // gives 29, 42, in ascending order, and an empty array when none is at 1.
    w.Name("down").OpenArray();
    for (size_t code = 0; code < g.keyboard.keydown.size(); ++code)
        if (g.keyboard.keydown[code] == 1) w.Integer(static_cast<int64_t>(code));
    w.CloseArray();
    w.CloseObject();
    const VideoState& v = g.video;
    w.Name("video").OpenObject();
    VYREX_PUT(v, activePage);
    VYREX_PUT(v, visiblePage);
    VYREX_PUT(v, mouseX);
    VYREX_PUT(v, mouseY);
    VYREX_PUT(v, mouseButtons);
    w.CloseObject();
    // Written beside "video" at the top level, though the table belongs to VideoState. An entry's
    // position in the outer array is its index in colourTable.
    w.Name("palette").OpenArray();
    for (const auto& entry : v.colourTable) {
        w.OpenArray();
        for (const uint8_t component : entry) w.Integer(component);
        w.CloseArray();
    }
    w.CloseArray();
}

#undef VYREX_PUT

}  // namespace

// Each helper closes every object it opens, so the calls here must stay between the outer
// OpenObject and CloseObject. The game is only read, and the text is built whole in memory before
// it is returned.
std::string StateDump(const Game& g) {
    JsonWriter w;
    w.OpenObject();
    w.Name("frame").Integer(static_cast<int64_t>(g.framesBegun));
    w.Name("clock").Double(g.machine.Seconds());
    w.Name("ended").Bool(g.ended);
    w.Name("lastFault").String(g.lastFault);
    w.Name("lastFaultFrame").Integer(g.lastFaultFrame);
    PutGame(w, g.state);
    PutTables(w, g.state);
    PutConsole(w, g);
    PutScript(w, g.script);
    PutEval(w, g.eval);
    PutKeyboardAndVideo(w, g);
    w.CloseObject();
    return w.text() + "\n";
}

}  // namespace vyrex
