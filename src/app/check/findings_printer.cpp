// Findings printed as compilers print them: FILE:LINE:COLUMN: error: ..., the line, a caret under the fault.
#include "app/check/findings_printer.h"

#include <algorithm>
#include <vector>

#include "fault/message_text.h"

namespace vyrex {

namespace {

// Bytes shown before the fault when a long line is shown around it.
constexpr size_t kShownBeforeFault = 40;
constexpr std::string_view kCutMark = "...";

bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Columns a text takes on a terminal: one for each character, UTF-8 or not.
size_t ShownWidth(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !ContinuesCharacter(c); }));
}

size_t ToCharacterStart(std::string_view line, size_t at) {
    while (at > 0 && at < line.size() && ContinuesCharacter(line[at])) --at;
    return at;
}

const char* SeverityWord(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Note: return "note";
    }
    return "";
}

bool SamePlace(const Place& a, const Place& b) { return a.line == b.line && a.column == b.column; }

void PrintOne(std::ostream& out, const std::string& name, const Finding& f, const Findings& findings, bool showLine) {
    out << EscapedText(name) << ':';
    if (f.place.line > 0) out << f.place.line << ':' << f.place.column << ':';
    out << ' ' << SeverityWord(f.severity) << ": " << EscapedText(f.message) << '\n';
    if (f.place.line <= 0 || !showLine) return;
    const auto shown = findings.lines.find(f.place.line);
    if (shown == findings.lines.end()) return;
    // A fault beyond the kept start of a very long line is named without its line.
    if (shown->second.cut && size_t(f.place.column) > shown->second.text.size()) return;
    out << MarkedLine(shown->second.text, f.place.column, f.place.width);
}

}  // namespace

std::string MarkedLine(std::string_view line, int64_t column, size_t width) {
    const size_t fault = std::min(line.size(), static_cast<size_t>(std::max<int64_t>(column - 1, 0)));
    size_t from = 0, to = line.size();
    if (line.size() > kShownLineBytes) {
        from = ToCharacterStart(line, fault > kShownBeforeFault ? fault - kShownBeforeFault : 0);
        to = ToCharacterStart(line, std::min(line.size(), from + kShownLineBytes));
    }
    const std::string before = (from > 0 ? std::string(kCutMark) : "") + EscapedText(line.substr(from, fault - from));
    const size_t markEnd = std::clamp(fault + std::max<size_t>(width, 1), fault, to);
    const size_t marked = std::max<size_t>(ShownWidth(EscapedText(line.substr(fault, markEnd - fault))), 1);
    std::string text = (from > 0 ? std::string(kCutMark) : "") + EscapedText(line.substr(from, to - from)) +
                       (to < line.size() ? std::string(kCutMark) : "");
    text += '\n';
    text += std::string(ShownWidth(before), ' ') + '^' + std::string(marked - 1, '~') + '\n';
    return text;
}

void PrintFindings(std::ostream& out, const std::string& name, const Findings& findings) {
    std::vector<const Finding*> ordered;
    for (const Finding& f : findings.found) ordered.push_back(&f);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Finding* a, const Finding* b) {
        return a->place.line != b->place.line ? a->place.line < b->place.line : a->place.column < b->place.column;
    });
    for (const Finding* f : ordered) {
        PrintOne(out, name, *f, findings, true);
        // A note on the fault's own place adds words, not another copy of the line.
        for (const Finding& note : f->notes) PrintOne(out, name, note, findings, !SamePlace(note.place, f->place));
    }
}

}  // namespace vyrex
