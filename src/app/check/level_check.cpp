// A level folder checked as start-up would read it: its data files, and its console scripts beside them.
#include "app/check/level_check.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/check/check_run.h"
#include "app/check/findings_printer.h"
#include "app/check/level_files.h"
#include "fault/message_text.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The most bytes of the first error a title shows.
constexpr size_t kTitleErrorBytes = 90;

std::string OneLine(const std::string& name, const Finding& f) {
    std::string line = name + ':';
    if (f.place.line > 0) line += std::to_string(f.place.line) + ':' + std::to_string(f.place.column) + ':';
    line += ' ' + f.message;
    // Line breaks and tabs turn into spaces so the title stays on one line.
    std::replace_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    if (line.size() <= kTitleErrorBytes) return line;
    // The dots are added after the cut, so they come on top of the limit.
    return line.substr(0, CharacterCut(line, kTitleErrorBytes)) + "...";
}

// Only the folder itself is searched, not its subfolders. A folder that cannot be opened gives an
// empty list.
std::vector<std::string> TopScripts(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && KindFromName(entry.path().filename().string()) == FileKind::Script)
            names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order; sorting keeps the output the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The error that comes first in the file, as the printer orders them.
const Finding* FirstError(const Findings& findings) {
    const Finding* first = nullptr;
    for (const Finding& f : findings.found) {
        if (f.severity != Severity::Error) continue;
        // Strictly less, so of two errors at one place the one found first stays, as with the
        // printer's stable sort.
        if (!first || f.place.line < first->place.line ||
            (f.place.line == first->place.line && f.place.column < first->place.column))
            first = &f;
    }
    // Null when there is no error, so a caller has to know there is one before dereferencing.
    return first;
}

}  // namespace

// Works in two passes: the first lists the start-up files present and reports those lacking, the
// second checks the listed files and then the scripts.
LevelCheck CheckLevelFolder(const fs::path& folder, const std::string& shown, std::ostream& out, Lacking lacking,
                            bool warnings) {
    LevelCheck check;
    std::vector<CheckedFile> files;
    for (const char* name : kStartUpFiles) {
        std::error_code ec;
        // Dereferenced without a test, so every name in kStartUpFiles must be one KindFromName can
        // tell.
        const FileKind kind = *KindFromName(name);
        // symlink_status does not follow links, so a dangling link counts as present and is left
        // for CheckFile to judge.
        if (fs::exists(fs::symlink_status(folder / name, ec))) {
            files.push_back({name, kind});
            continue;
        }
        // A missing picture is made empty; only the line files and the palette stop start-up.
        if (kind == FileKind::Picture || lacking == Lacking::ComesFromShipped) continue;
        const std::string line = shown + "/" + name + ": error: the level has no " + name + ": start-up stops with \"File not found\"";
        out << EscapedText(line) << '\n';
        Finding missing;
        missing.message = "File not found";
        if (check.firstError.empty()) check.firstError = OneLine(shown + "/" + name, missing);
        ++check.errors;
    }
    // Taken before the scripts are appended: lower indexes are start-up files, the rest scripts,
    // whose errors are tallied apart.
    const size_t startUpFiles = files.size();
    for (const std::string& name : TopScripts(folder)) files.push_back({name, FileKind::Script});
    for (size_t i = 0; i < files.size(); ++i) {
        const Findings findings = CheckFile({(folder / files[i].path).string(), files[i].kind});
        const std::string name = shown + "/" + files[i].path;
        Findings printed = findings;
        // Only the printed copy is thinned; check.warnings still counts the warnings not shown.
        if (!warnings) std::erase_if(printed.found, [](const Finding& f) { return f.severity != Severity::Error; });
        PrintFindings(out, name, printed);
        const int errors = findings.Count(Severity::Error);
        (i < startUpFiles ? check.errors : check.scriptErrors) += errors;
        check.warnings += findings.Count(Severity::Warning);
        // A missing file noted in the first pass keeps its place as firstError, even if an earlier
        // start-up file has errors. Script errors never fill it.
        if (i < startUpFiles && errors > 0 && check.firstError.empty())
            check.firstError = OneLine(name, *FirstError(findings));
    }
    PrintTotals(out, check.errors + check.scriptErrors, warnings ? check.warnings : 0);
    return check;
}

}  // namespace vyrex
