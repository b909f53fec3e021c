// A file a check reads: a device, a pipe or a folder at its name, or a file the system will not open, told as a finding.
#pragma once
#include <fstream>
#include <optional>
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// What the folder at a file's name means to the one that reads it: the game passes some over
// and stops at others.
struct FolderFinding {
    Severity severity;
    std::string message;
};

// A device or a pipe would be read without end, by the game as by the checker: an error in
// findings, and true. A folder is each kind's own matter.
bool RefusedAsDeviceOrPipe(const std::string& path, Findings& findings);

// The file at path opened to be read from its start, or nothing once findings tells why not.
std::optional<std::ifstream> OpenCheckedFile(const std::string& path, const FolderFinding& folder, Findings& findings);

}  // namespace vyrex
