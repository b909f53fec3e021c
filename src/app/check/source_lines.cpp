// The lines of a data file that findings stand on, read once from the file to be shown under them.
#include "app/check/source_lines.h"

#include <fstream>
#include <iterator>

namespace vyrex {

namespace {

// A CR just before the line end belongs to it, not to what the line shows.
void DropLineEndCr(ShownLine& shown) {
    if (!shown.cut && !shown.text.empty() && shown.text.back() == '\r') shown.text.pop_back();
}

}  // namespace

void ShowLinesOfFile(const std::string& path, Findings& findings) {
    const std::set<int64_t> wanted = findings.LinesWanted();
    if (wanted.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    int64_t line = 1;
    auto next = wanted.begin();
    // The wanted line being read, or nothing between wanted lines.
    ShownLine* shown = *next == line ? &findings.lines[line] : nullptr;
    for (std::istreambuf_iterator<char> c(in), end; c != end && next != wanted.end(); ++c) {
        // Decided: a data file's lines are counted at each LF, as its items' places are.
        if (*c != '\n') {
            if (shown == nullptr) continue;
            if (shown->text.size() < kKeptLineBytes) shown->text += *c;
            else shown->cut = true;
            continue;
        }
        if (shown != nullptr) {
            DropLineEndCr(*shown);
            ++next;
        }
        ++line;
        shown = next != wanted.end() && *next == line ? &findings.lines[line] : nullptr;
    }
    if (shown != nullptr) DropLineEndCr(*shown);
}

}  // namespace vyrex
