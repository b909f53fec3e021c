// Executing a console line: its words into the slots, then the command they form.
#include <string>

#include "console/interpreter.h"
#include "console/line_index.h"
#include "shell/game.h"

void ClearWords(Game& g) {
    for (std::string& word : g.console.words) word.clear();
}

void ExecuteLine(Game& g) {
    ClearWords(g);
    g.console.savedLine = CurrentLine(g.console);
    SplitAndExecute(g);
    // A fault in the command skips this, so the line stays as the split left it: its last word.
    CurrentLine(g.console) = g.console.savedLine;
}

namespace {

constexpr char kBlank = ' ';

std::string* FirstEmptySlot(Game& g) {
    for (std::string& word : g.console.words) {
        if (word.empty()) return &word;
    }
    return nullptr;
}

}  // namespace

// The working line is consumed from the front by moving a start position instead of
// cutting the string, so long lines and long runs of blanks cost one pass.
void SplitAndExecute(Game& g) {
    std::string& line = CurrentLine(g.console);
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(kBlank, start);
        if (blank == start) {
            ++start;
            continue;
        }
        std::string* slot = FirstEmptySlot(g);
        if (start == line.size() || slot == nullptr) {
            line.erase(0, start);
            return;
        }
        if (blank == std::string::npos) {
            *slot = line.substr(start);
            line.erase(0, start);
            DispatchCommand(g);
            return;
        }
        *slot = line.substr(start, blank - start);
        start = blank;
    }
}
