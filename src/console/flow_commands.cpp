// The commands that steer a script: gosub and return, loop, if.
#include "console/flow_commands.h"

#include <algorithm>
#include <string>

#include "console/expressions.h"
#include "console/interpreter.h"
#include "console/registry.h"
#include "records/game.h"

namespace vyrex {

namespace {

// The label search stops below line 700, and a missing label sends the script to line 700,
// which lies after every script, so the run ends at its next step.
constexpr int kLabelSearchEnd = kLastConsoleLine;

}  // namespace

int16_t FindLabel(const ConsoleState& console, const std::string& name) {
    const std::string label = name + ":";
    for (int line = 0; line < kLabelSearchEnd; ++line) {
        if (console.lines[static_cast<size_t>(line)].find(label) != std::string::npos) return ClampLine(line);
    }
    return kMissingLabelTarget;
}

namespace {

// Moves the slots from `first` on down to slot `to`, emptying what is left behind.
void ShiftWordsDown(ConsoleState& console, int first, int to) {
    auto& words = console.words;
    int target = to;
    for (int slot = first; slot < kWordSlots; ++slot)
        words[static_cast<size_t>(target++)] = words[static_cast<size_t>(slot)];
    for (; target < kWordSlots; ++target) words[static_cast<size_t>(target)].clear();
}

}  // namespace

void GosubCommand(Game& g) {
    ScriptState& s = g.script;
    // Mended: with the call stack full the call is refused instead of written past its last entry.
    if (s.callDepth >= kCallStackEntries) {
        g.console.words[0] = kInvalidCommandWord;
        return;
    }
    const int16_t target = FindLabel(g.console, g.console.words[1]);
    const int16_t depth = std::max<int16_t>(s.callDepth, 0);
    s.returnLines[static_cast<size_t>(depth)] = ClampLine(g.console.current + 1);
    s.returnDoLines[static_cast<size_t>(depth)] = s.doLine;
    s.callDepth = static_cast<int16_t>(depth + 1);
    s.jumpTarget = target;
}

void ReturnCommand(Game& g) {
    ScriptState& s = g.script;
    // With no call open this reuses entry 0, as the old program did.
    s.callDepth = static_cast<int16_t>(std::clamp(s.callDepth - 1, 0, kCallStackEntries - 1));
    s.jumpTarget = ClampLine(s.returnLines[static_cast<size_t>(s.callDepth)]);
    s.doLine = s.returnDoLines[static_cast<size_t>(s.callDepth)];
}

void LoopCommand(Game& g) {
    // The word after loop ("until") is skipped; slot 11 keeps its word, as it always did.
    auto& words = g.console.words;
    for (int slot = 2; slot < kWordSlots; ++slot)
        words[static_cast<size_t>(slot - 1)] = words[static_cast<size_t>(slot)];
    g.script.loopMode = 1;
    EvaluateCondition(g);
    g.script.loopMode = 0;
    if (g.eval.conditionResult == 0) g.script.jumpTarget = g.script.doLine;
}

void IfCommand(Game& g) {
    EvaluateCondition(g);
    if (g.eval.conditionResult == 0) return;
    if (IsJoinWord(g.console.words[4])) {
        ShiftWordsDown(g.console, 9, 0);
    } else {
        ShiftWordsDown(g.console, 5, 0);
    }
    DispatchCommand(g);
}

}  // namespace vyrex
