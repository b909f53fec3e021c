// vyrex-check's command line: the files and their kind, --help and --version, a usage error's status 2.
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/check/file_kind.h"

namespace vyrex {

inline constexpr int kCheckClean = 0;  // no error (warnings allowed)
inline constexpr int kCheckFoundErrors = 1;
inline constexpr int kCheckUsageError = 2;

struct CheckedFile {
    std::string path;
    FileKind kind;
    bool errorsOnly = false;  // only what stops the game is told, not the warnings
};

// --picture FILE.png LEVEL: LEVEL a .3dl file or a folder holding level.3dl.
struct PictureRequest {
    std::string picture, level;
};

struct CheckOptions {
    std::vector<CheckedFile> files;
    std::optional<PictureRequest> picture;
    std::optional<std::string> info;  // --info FILE.vxs: a recording's header, length and frames
    // --pack FOLDER: the level folder to pack instead of files to check.
    std::optional<std::string> pack;
    std::optional<int> exitNow;  // --help, --version or a usage error
};

// The help and the version go to out; a usage error goes to err in two lines, the problem and a
// hint, with exitNow kCheckUsageError. A file whose kind neither --kind nor its name tells is one,
// and so is --picture or --info beside files to check or beside each other.
CheckOptions ParseCheckOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vyrex
