// The checking of every file named, each by its kind, printed in order, and the status of the whole.
#include "app/check/check_run.h"

#include <string>

#include "app/check/findings_printer.h"
#include "app/check/line_file_check.h"
#include "app/check/opened_file.h"
#include "app/check/palette_check.h"
#include "app/check/picture_check.h"
#include "app/check/script_check.h"

namespace vyrex {

namespace {

// Only exactly 1 goes without the s: "1 error", "2 errors".
std::string Counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

}  // namespace

// The device and pipe test stands before the switch so that a path it refuses reaches no checker;
// the findings it was handed are then the whole result.
Findings CheckFile(const CheckedFile& file) {
    Findings findings;
    if (RefusedAsDeviceOrPipe(file.path, findings)) return findings;
    switch (file.kind) {
        case FileKind::Level: return CheckLevelFile(file.path);
        case FileKind::Ship: return CheckShipFile(file.path);
        case FileKind::Palette: return CheckPaletteFile(file.path);
        case FileKind::Picture: return CheckPictureFile(file.path);
        case FileKind::Script: return CheckScriptFile(file.path);
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new FileKind has no case.
    return {};
}

void PrintTotals(std::ostream& out, int errors, int warnings) {
    if (errors > 0 && warnings > 0) out << Counted(errors, "error") << " and " << Counted(warnings, "warning") << '\n';
    else if (errors > 0) out << Counted(errors, "error") << '\n';
    else if (warnings > 0) out << Counted(warnings, "warning") << '\n';
}

int CheckFiles(const std::vector<CheckedFile>& files, std::ostream& out) {
    int errors = 0, warnings = 0;
    for (const CheckedFile& file : files) {
        Findings findings = CheckFile(file);
        // Dropped before both the printing and the counting, so the warnings of such a file are
        // missing from the totals line as well.
        if (file.errorsOnly)
            std::erase_if(findings.found, [](const Finding& f) { return f.severity != Severity::Error; });
        PrintFindings(out, file.path, findings);
        errors += findings.Count(Severity::Error);
        warnings += findings.Count(Severity::Warning);
    }
    PrintTotals(out, errors, warnings);
    // Errors are summed over all files, so one bad file among many gives 1, while any number of
    // warnings alone gives 0.
    return errors > 0 ? kCheckFoundErrors : kCheckClean;
}

}  // namespace vyrex
