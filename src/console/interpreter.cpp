// The command interpreter: the line buffer's indices, a line split into word slots and dispatched.
#include "console/interpreter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "console/console_text.h"
#include "console/data_input.h"
#include "console/expressions.h"
#include "console/flow_commands.h"
#include "console/output_commands.h"
#include "console/registry.h"
#include "console/script_files.h"
#include "records/game.h"

namespace vyrex {

namespace {

using Needs = CommandNeeds;

void MarkDo(Game& g) { g.script.doLine = g.console.current; }
void MarkStart(Game& g) { g.script.startLine = g.console.current; }
void MarkEnd(Game& g) { g.script.endLine = g.console.current; }
void MarkPrintStart(Game& g) { g.script.printStartLine = g.console.current; }
void MarkPrintEnd(Game& g) { g.script.printEndLine = g.console.current; }
void Run(Game& g) {
    g.script.runRequest = 1;
    g.script.callDepth = 0;
}
void DoEvents(Game& g) { g.script.yieldRequest = 1; }

constexpr std::array<CommandRow, 17> kCommands{{
    {"gosub", Needs::Slot1, GosubCommand},
    {"return", Needs::NoSlot1, ReturnCommand},
    {"print", Needs::Slot1, PrintCommand},
    {"save", Needs::Slot1, SaveCommand},
    {"load", Needs::Slot1, LoadCommand},
    {"if", Needs::Slots1To5, IfCommand},
    {"loop", Needs::Nothing, LoopCommand},
    {"line", Needs::Slot1, LineCommand},
    {"open", Needs::Slot1, OpenCommand},
    {"input", Needs::Slot1, InputCommand},
    {"do", Needs::Nothing, MarkDo},
    {"start", Needs::Nothing, MarkStart},
    {"end", Needs::Nothing, MarkEnd},
    {"printstart", Needs::Nothing, MarkPrintStart},
    {"printend", Needs::Nothing, MarkPrintEnd},
    {"run", Needs::Nothing, Run},
    {"doevents", Needs::Nothing, DoEvents},
}};

bool Holds(const WordSlots& words, Needs needs) {
    switch (needs) {
        case Needs::Nothing: return true;
        case Needs::Slot1: return !words[1].empty();
        case Needs::NoSlot1: return words[1].empty();
        case Needs::Slots1To5:
            for (int slot = 1; slot <= 5; ++slot) {
                if (words[slot].empty()) return false;
            }
            return true;
    }
    return false;
}

constexpr char kBlank = ' ';

}  // namespace

std::span<const CommandRow> Commands() { return kCommands; }

const CommandRow* MatchingCommand(const WordSlots& words) {
    for (const CommandRow& row : kCommands) {
        if (words[0] == row.word && Holds(words, row.needs)) return &row;
    }
    return nullptr;
}

int16_t ClampLine(int index) { return static_cast<int16_t>(std::clamp(index, 0, kLastConsoleLine)); }

const std::string& LineText(const ConsoleState& console, int index) {
    static const std::string kNoLine;
    if (index < 0 || index > kLastConsoleLine) return kNoLine;
    return console.lines[static_cast<size_t>(index)];
}

std::string& CurrentLine(ConsoleState& console) {
    console.current = ClampLine(console.current);
    return console.lines[static_cast<size_t>(console.current)];
}

void DispatchCommand(Game& g) {
    if (const CommandRow* row = MatchingCommand(g.console.words)) {
        row->run(g);
        return;
    }
    VariableAccess(g);
}

void VariableAccess(Game& g) {
    ConsoleState& c = g.console;
    const bool isAssignment = c.words[1] == "=";
    const bool hasValue = !c.words[1].empty() && !isAssignment;
    if (isAssignment) EvaluateAssignment(g);
    if (hasValue) c.resultValue = NumberValue(c.words[1]);
    // Taken after the assignment on purpose: "var1$ = ..." stores the previous command's operand.
    c.stringOperand = c.words[1];
    if (hasValue) {
        SetVariable(g);
        return;
    }
    if (c.words[1].empty()) GetVariable(g);
}

void ClearWords(Game& g) {
    for (std::string& word : g.console.words) word.clear();
}

void ExecuteLine(Game& g) {
    ClearWords(g);
    g.console.savedLine = CurrentLine(g.console);
    SplitAndExecute(g);
    // Kept: a fault in the command skips this, so the line stays as the split left it: its last word.
    CurrentLine(g.console) = g.console.savedLine;
}

// The line is walked from the front by moving a start position instead of cutting the string,
// so long lines and long runs of blanks cost one pass.
LineSplit SplitLine(std::string_view line) {
    LineSplit split;
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(kBlank, start);
        if (blank == start) {
            ++start;
            continue;
        }
        // Kept: out of slots, or out of words after a blank, the line is not run; the slots keep their words.
        if (start == line.size() || split.count == kWordSlots) {
            split.cut = start;
            return split;
        }
        if (blank == std::string_view::npos) {
            split.words[split.count++] = {start, line.size() - start};
            split.cut = start;
            split.runs = true;
            return split;
        }
        split.words[split.count++] = {start, blank - start};
        start = blank;
    }
}

// The slots are empty when a line is split (ExecuteLine clears them), so the words fill them in order.
void SplitAndExecute(Game& g) {
    std::string& line = CurrentLine(g.console);
    const LineSplit split = SplitLine(line);
    for (size_t k = 0; k < split.count; ++k)
        g.console.words[k] = line.substr(split.words[k].start, split.words[k].length);
    // What is left of the line is its last word, which a faulting command leaves there.
    line.erase(0, split.cut);
    if (split.runs) DispatchCommand(g);
}

}  // namespace vyrex
