// A file a check reads: a device, a pipe or a folder at its name, or a file the system will not open, told as a finding.
#include "app/check/opened_file.h"

#include <cerrno>
#include <filesystem>

#include "fault/runtime_fault.h"

namespace vyrex {

bool RefusedAsDeviceOrPipe(const std::string& path, Findings& findings) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
        std::filesystem::is_directory(status))
        return false;
    findings.Error({}, "not an ordinary file (a device or a pipe), which the game would read without end");
    return true;
}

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
