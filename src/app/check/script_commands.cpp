// The words of one console script line checked command by command, as DispatchCommand runs them.
#include "app/check/script_commands.h"

#include <algorithm>
#include <string>
#include <variant>

#include "app/check/script_words.h"
#include "console/console_text.h"
#include "console/expressions.h"
#include "console/output_commands.h"
#include "console/safe_path.h"
#include "console/script_files.h"
#include "fault/message_text.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr int kLastPrintedSlot = 9;
constexpr std::string_view kScriptExtension = ".txt";

struct LineCheck {
    const SlotWords& w;
    int consoleLine;
    const ScriptFacts& facts;
    Findings& findings;
    WordChecks words{findings};

    // From the slot's word to the end of the line.
    Place Rest(int slot) const {
        Place p = w.PlaceOf(slot);
        p.width = std::max<size_t>(w.lineLength - w.starts[static_cast<size_t>(slot)], 1);
        return p;
    }
    // Words after those the command reads are not read at all.
    void Unread(int first, const std::string& what) {
        for (int slot = first; slot < kWordSlots; ++slot) {
            if (!w.Has(slot)) continue;
            findings.Warning(Rest(slot), "the words from here on are not read: " + what);
            return;
        }
    }
};

bool IsCommandWord(const std::string& word) {
    return std::any_of(Commands().begin(), Commands().end(), [&](const CommandRow& row) { return row.word == word; });
}

// What a command word lacks when its row is not taken and the line falls to a variable access.
std::string Lacking(const std::string& command) {
    if (command == "gosub") return "gosub needs the name of a label";
    if (command == "return") return "return takes no word after it";
    if (command == "if") return "if needs a condition and a command: if A < B then COMMAND";
    if (command == "line") return "line needs its two ends and a colour: line X1 Y1 X2 Y2 COLOUR";
    if (command == "open") return "open needs a file: open FILE input";
    if (command == "input") return "input needs a variable to read into";
    if (command == "print") return "print needs something to print";
    return command + " needs a file name";
}

void CheckComparison(LineCheck& c, const SlotWords& w, int a) {
    c.words.Operand(w[a], w.PlaceOf(a), "the condition has no value before its relation");
    if (!w.Has(a + 1)) {
        c.findings.Error(w.PlaceOf(a + 1), "the condition has no relation: it is always false");
        return;
    }
    if (!IsRelationWord(w[a + 1])) {
        c.findings.Error(w.PlaceOf(a + 1), "unknown relation " + Quoted(w[a + 1]) +
                                               ": the condition is always false (the relations are <, >, =, <>, "
                                               "<= and >=)");
    }
    c.words.Operand(w[a + 2], w.PlaceOf(a + 2), "the condition has no value after its relation");
}

// A condition in slots 1 to 7, as EvaluateCondition reads it; the slot after the words it reads.
int CheckCondition(LineCheck& c, const SlotWords& w) {
    CheckComparison(c, w, 1);
    if (!IsJoinWord(w[4])) return 4;
    CheckComparison(c, w, 5);
    return 8;
}

// The first word of a line no command took, when it is no variable either.
bool ReportUnknownFirstWord(LineCheck& c) {
    const SlotWords& w = c.w;
    if (ConsoleVariable(w[0]) != nullptr || (!w.Has(1) && NamesFunction(w[0]))) return false;
    const bool looksLikeName = w[1] == "=" || w[0].find_last_of("!%$") == w[0].size() - 1;
    c.findings.Error(w.PlaceOf(0), std::string(looksLikeName ? "unknown variable " : "unknown command ") +
                                       Quoted(w[0]) + GuessFor(w[0], !looksLikeName));
    return true;
}

void CheckAssignment(LineCheck& c, bool targetKnown) {
    const SlotWords& w = c.w;
    if (targetKnown) c.words.Write(w[0], w.PlaceOf(0));
    if (const GameVariable* v = ConsoleVariable(w[0]); v != nullptr && IsText(*v)) {
        c.findings.Warning(w.PlaceOf(1), "an assignment to " + Quoted(w[0]) +
                                             " stores the text the line before it left, not a value: write " + w[0] +
                                             " TEXT");
    }
    c.words.Term(w[2], w.PlaceOf(2), "the assignment has no value after \"=\"");
    // The operators and terms that EvaluateAssignment reads, in its order.
    std::string grouped = Quoted(w[2], "");
    bool added = false;
    for (int op = 3; op <= 7 && w.Has(op); op += 2) {
        if (!IsOperatorWord(w[op])) {
            c.findings.Error(w.PlaceOf(op), "unknown operator " + Quoted(w[op]) +
                                                ": it leaves the value as it was (the operators are +, -, * and /)");
        }
        c.words.Term(w[op + 1], w.PlaceOf(op + 1), "a term is missing after the operator");
        if (w[op] == "/" && LooksLikeZero(w[op + 1]))
            c.findings.Error(w.PlaceOf(op + 1), "division by zero: the line is abandoned here");
        const bool times = w[op] == "*" || w[op] == "/";
        if (times && added) {
            c.findings.Warning(w.PlaceOf(op), "terms are combined from left to right, without precedence: this is (" +
                                                  grouped + ") " + w[op] + " " + Quoted(w[op + 1], ""));
            added = false;
        }
        added = added || w[op] == "+" || w[op] == "-";
        grouped.append(" ").append(Quoted(w[op], "")).append(" ").append(Quoted(w[op + 1], ""));
    }
    c.Unread(9, "an assignment has at most four terms");
}

void CheckWriteValue(LineCheck& c) {
    const SlotWords& w = c.w;
    c.words.Write(w[0], w.PlaceOf(0));
    const GameVariable* v = ConsoleVariable(w[0]);
    if (v != nullptr && !IsText(*v) && NumberValue(w[1]) == 0 && !LooksLikeZero(w[1])) {
        std::string message = Quoted(w[1]) + " is not a number: this writes 0 into " + w[0];
        if (ConsoleVariable(w[1]) != nullptr) message += " (" + w[0] + " = " + w[1] + " copies its value)";
        c.findings.Warning(w.PlaceOf(1), message);
    } else if (v != nullptr && !IsText(*v)) {
        c.words.NumberPart(w[1], w.PlaceOf(1));
    }
    c.Unread(2, "one word is written into " + w[0]);
}

void CheckVariableAccess(LineCheck& c) {
    const SlotWords& w = c.w;
    if (IsCommandWord(w[0])) {
        c.findings.Error(w.PlaceOf(0), Lacking(w[0]) + ": this line reports an invalid command");
    } else if (IsLabelWord(w[0])) {
        if (w.Has(1)) c.findings.Error(c.Rest(1), "a label stands alone on its line: the words after it are not run");
    } else if (ReportUnknownFirstWord(c)) {
        // An assignment to an unknown name still reads its terms.
        if (w[1] == "=") CheckAssignment(c, false);
    } else if (w[1] == "=") {
        CheckAssignment(c, true);
    } else if (w.Has(1)) {
        CheckWriteValue(c);
    } else {
        c.words.Lookup(w[0], w.PlaceOf(0));
    }
}

void CheckIf(LineCheck& c) {
    const SlotWords& w = c.w;
    const int thenSlot = CheckCondition(c, w);
    if (!w.Has(thenSlot)) {
        c.findings.Error(w.PlaceOf(thenSlot), "if has no command after its condition");
        return;
    }
    if (w[thenSlot] != "then") {
        c.findings.Warning(w.PlaceOf(thenSlot),
                           "the word after the condition, " + Quoted(w[thenSlot]) + ", is skipped as then would be");
    }
    const SlotWords command = IfCommandWords(w);
    if (!command.Has(0)) {
        c.findings.Error(w.PlaceOf(thenSlot + 1), "if has no command after " + Quoted(w[thenSlot]));
        return;
    }
    CheckCommandWords(command, c.consoleLine, c.facts, c.findings);
}

void CheckLoop(LineCheck& c) {
    const SlotWords& w = c.w;
    if (!w.Has(1)) return;  // loop alone always jumps back
    if (w[1] != "until") {
        c.findings.Warning(w.PlaceOf(1), "the word after loop, " + Quoted(w[1]) +
                                             ", is skipped as until would be: loop repeats until its condition holds");
    }
    const SlotWords condition = w.Shifted(2, 1);
    if (!condition.Has(1)) {
        c.findings.Warning(w.PlaceOf(1), "loop " + Quoted(w[1], "") + " has no condition: it always jumps back");
        return;
    }
    const int after = CheckCondition(c, condition);
    c.Unread(after + 1, "the condition ends before them");
}

void CheckPrint(LineCheck& c) {
    const SlotWords& w = c.w;
    Game& g = *c.facts.sandbox;
    int16_t quote = 0;
    int opened = 0;
    bool loneQuoteOpened = false;
    for (int slot = 1; slot <= kLastPrintedSlot && w.Has(slot); ++slot) {
        if (w[slot].find('"') != std::string::npos) {
            // print itself says whether the quote opens or closes its text.
            const int16_t before = quote;
            g.script.quoteMode = quote;
            g.console.words = {"print", w[slot]};
            PrintCommand(g);
            quote = g.script.quoteMode;
            if (quote == 1) opened = slot, loneQuoteOpened = before == 1 && w[slot] == "\"";
        } else if (quote == 0 && IsNumberWord(w[slot])) {
            c.words.NumberPart(w[slot], w.PlaceOf(slot));
        } else if (quote == 0) {
            c.words.Lookup(w[slot], w.PlaceOf(slot));
        }
    }
    if (quote == 1) {
        std::string message =
            "unbalanced quotes: the text this quote opens is not closed on the line, so it goes on "
            "in the next print";
        if (loneQuoteOpened) message += " (a closing quote must touch its word: after a blank it opens a new text)";
        c.findings.Error(w.PlaceOf(opened), message);
    }
    c.Unread(kLastPrintedSlot + 1, "print prints nine words at most");
}

void CheckLine(LineCheck& c) {
    const SlotWords& w = c.w;
    if (!w.Has(5)) {
        c.findings.Error(w.PlaceOf(5),
                         "line needs its two ends and a colour (line X1 Y1 X2 Y2 COLOUR): a value "
                         "left out counts as 0 and reports an invalid command");
    }
    for (int slot = 1; slot <= 5 && w.Has(slot); ++slot) c.words.Operand(w[slot], w.PlaceOf(slot), "");
    c.Unread(6, "line reads five values");
}

bool InFolder(const ScriptFacts& facts, const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(facts.folder / name, ec);
}

bool InRun(const ScriptFacts& facts, int consoleLine) {
    return facts.run && consoleLine >= facts.run->first && consoleLine < facts.run->second;
}

void CheckSave(LineCheck& c) {
    const SlotWords& w = c.w;
    const std::string name = ScriptFileName(w[1]);
    if (!StaysInWorkingFolder(name)) {
        c.findings.Error(w.PlaceOf(1), "save refuses a name outside the game's folder, so the line faults here");
    } else if (name != std::filesystem::path(w[1]).replace_extension(kScriptExtension).string()) {
        c.findings.Warning(w.PlaceOf(1), "save writes " + Quoted(name) +
                                             ": it keeps the name's first 8 characters, up to its first dot");
    }
    c.Unread(2, "save takes one name");
}

void CheckLoad(LineCheck& c) {
    const SlotWords& w = c.w;
    const std::string name = w[1] + std::string(kScriptExtension);
    if (!StaysInWorkingFolder(name)) {
        c.findings.Error(w.PlaceOf(1), "load refuses a name outside the game's folder, so the line faults here");
    } else if (w[1].ends_with(kScriptExtension)) {
        c.findings.Warning(w.PlaceOf(1), "load adds .txt to the name: this loads " + Quoted(name));
    } else if (!InFolder(c.facts, name)) {
        c.findings.Warning(w.PlaceOf(1), Quoted(name) +
                                             " is not in the script's folder: load makes it there, empty, "
                                             "and loads nothing");
    }
    if (InRun(c.facts, c.consoleLine)) {
        c.findings.Warning(w.PlaceOf(0), "load puts the file's lines after this one, over the rest of this script");
    }
    c.Unread(2, "load takes one name");
}

void CheckOpen(LineCheck& c) {
    const SlotWords& w = c.w;
    if (w[2] == "input") {
        if (!StaysInWorkingFolder(w[1])) {
            c.findings.Error(w.PlaceOf(1), "open refuses a file outside the game's folder, so the line faults here");
        } else if (!InFolder(c.facts, w[1])) {
            c.findings.Warning(w.PlaceOf(1), Quoted(w[1]) +
                                                 " is not in the script's folder: open faults where it is "
                                                 "missing");
        }
    } else if (w[2] != "close") {
        c.findings.Warning(w.PlaceOf(2), "open without input only closes the data file");
    }
    c.Unread(3, "open takes a file and input or close");
}

void CheckInput(LineCheck& c) {
    const SlotWords& w = c.w;
    if (w[1].find_first_of("!%$") == std::string::npos) {
        c.findings.Warning(w.PlaceOf(1),
                           "input " + Quoted(w[1]) + " reads nothing: only a name with !, % or $ is read into");
    } else {
        c.words.Write(w[1], w.PlaceOf(1));
    }
    if (!c.facts.opensInput) {
        c.findings.Warning(w.PlaceOf(0),
                           "no line of this script opens a data file (open FILE input): input faults "
                           "unless one is open");
    }
    c.Unread(2, "input reads into one variable");
}

}  // namespace

void CheckCommandWords(const SlotWords& words, int consoleLine, const ScriptFacts& facts, Findings& findings) {
    LineCheck c{words, consoleLine, facts, findings};
    const CommandRow* row = MatchingCommand(words.slots);
    if (row == nullptr) {
        CheckVariableAccess(c);
        return;
    }
    const std::string_view command = row->word;
    if (command == "if") CheckIf(c);
    else if (command == "loop") CheckLoop(c);
    else if (command == "print") CheckPrint(c);
    else if (command == "line") CheckLine(c);
    else if (command == "save") CheckSave(c);
    else if (command == "load") CheckLoad(c);
    else if (command == "open") CheckOpen(c);
    else if (command == "input") CheckInput(c);
    else if (command == "gosub") c.Unread(2, "gosub takes one label");
    else if (command != "return") c.Unread(1, std::string(command) + " takes no word after it");
}

}  // namespace vyrex
