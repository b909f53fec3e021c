// A file a check reads as a stream: a folder at its name, or a file the system will not open, told as a finding.
#include "app/check/opened_file.h"

#include <cerrno>
#include <filesystem>

#include "fault/runtime_fault.h"

namespace vyrex {

std::optional<std::ifstream> OpenCheckedFile(const std::string& path, const FolderFinding& folder, Findings& findings) {
    std::error_code ec;
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    if (std::filesystem::is_directory(path, ec)) {
        if (folder.severity == Severity::Error) findings.Error({}, folder.message);
        else findings.Warning({}, folder.message);
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        findings.Error({}, "cannot be read: " + SystemMessage(errno));
        return std::nullopt;
    }
    return in;
}

}  // namespace vyrex
