// The two commands that draw into the page being composed: print and line.
#include "console/output_commands.h"

#include <string>
#include <utility>

#include "console/console_text.h"
#include "console/expressions.h"
#include "console/registry.h"
#include "display/primitives.h"
#include "display/text.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

constexpr int kLastPrintedSlot = 9;  // slots 10 and 11 are never printed

bool HoldsQuote(const std::string& word) { return word.find('"') != std::string::npos; }

// A word with a double quote opens a quoted text, or closes it at its first quote.
void AppendQuoted(Game& g, std::string word) {
    if (word.front() == '"') word.erase(0, 1);
    const size_t quote = word.find('"');
    if (quote == std::string::npos) {
        g.script.printText += word;
        g.script.quoteMode = 1;
        return;
    }
    g.script.printText += ' ';
    g.script.printText.append(word, 0, quote);
    g.script.quoteMode = 0;
}

// A word's number, or the value of the variable it names; an unknown name gives 0.
double PrintedValue(Game& g, const std::string& word) {
    const double value = NumberValue(word);
    if (value != 0 || word == "0") return value;
    g.console.resultValue = 0;
    g.console.words[0] = word;
    GetVariable(g);
    return g.console.resultValue;
}

void AppendWord(Game& g, const std::string& word) {
    ScriptState& s = g.script;
    if (HoldsQuote(word)) {
        AppendQuoted(g, word);
        return;
    }
    if (s.quoteMode == 1) {
        s.printText += ' ';
        s.printText += word;
        return;
    }
    // Read before the blank goes on, so a lookup that faults leaves the text without it.
    const double value = PrintedValue(g, word);
    s.printText += ' ';
    s.printText += FormatNumber(value);
}

// Brings the next printed word into slot 1; false when none is left.
bool NextPrintedWord(Game& g) {
    auto& words = g.console.words;
    words[1].clear();
    for (int slot = 2; slot <= kLastPrintedSlot; ++slot) {
        if (!words[static_cast<size_t>(slot)].empty()) {
            words[1] = std::move(words[static_cast<size_t>(slot)]);
            words[static_cast<size_t>(slot)].clear();
            return true;
        }
    }
    return false;
}

int16_t LineOperand(Game& g, int slot) {
    EvaluateOperand(g, g.console.words[static_cast<size_t>(slot)]);
    // Mended: held at the int16 range's end (NaN at 0) like a % variable, not abandoning the line.
    return RoundToInt16(g.eval.operandValue);
}

}  // namespace

void PrintCommand(Game& g) {
    // quoteMode is carried over on purpose: a quoted text left open goes on in the next print.
    g.script.printText.clear();
    do {
        AppendWord(g, g.console.words[1]);
    } while (NextPrintedWord(g));
    const GameState& st = g.state;
    DrawText(g.video, st.printx, st.printy, g.script.printText, st.printc, 0);
}

void LineCommand(Game& g) {
    const int16_t x1 = LineOperand(g, 1);
    const int16_t y1 = LineOperand(g, 2);
    const int16_t x2 = LineOperand(g, 3);
    const int16_t y2 = LineOperand(g, 4);
    const int16_t colour = LineOperand(g, 5);
    DrawLine(g.video, x1, y1, x2, y2, colour, kSolidLine);
}

}  // namespace vyrex
