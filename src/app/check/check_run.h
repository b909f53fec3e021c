// The checking of every file named, each by its kind, printed in order, and the status of the whole.
#pragma once
#include <ostream>
#include <vector>

#include "app/check/check_options.h"
#include "app/check/findings.h"

namespace vyrex {

Findings CheckFile(const CheckedFile& file);

// The line counting the errors and warnings, when there are any: "2 errors and 1 warning".
void PrintTotals(std::ostream& out, int errors, int warnings);

// Prints each file's findings, then a line counting the errors and warnings when there are any;
// kCheckFoundErrors when any file has an error, else kCheckClean.
int CheckFiles(const std::vector<CheckedFile>& files, std::ostream& out);

}  // namespace vyrex
