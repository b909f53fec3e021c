// A file a check reads as a stream: a folder at its name, or a file the system will not open, told as a finding.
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

// The file at path opened to be read from its start, or nothing once findings tells why not.
std::optional<std::ifstream> OpenCheckedFile(const std::string& path, const FolderFinding& folder, Findings& findings);

}  // namespace vyrex
