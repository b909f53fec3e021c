// The files a level folder holds of its own: what is packed, copied or watched of it.
#include "app/check/level_files.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace vyrex {

namespace fs = std::filesystem;

namespace {

bool IsOutputFolder(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    return std::any_of(std::begin(kLevelOutputFolders), std::end(kLevelOutputFolders),
                       [&](const char* name) { return first == name; });
}

bool IsTemporary(const std::string& name) { return name.find(".vyrex-tmp-") != std::string::npos; }

}  // namespace

std::vector<std::string> LevelOwnFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // Links to folders are not followed, so nothing outside the level is ever reached.
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && entries != fs::recursive_directory_iterator(); entries.increment(ec)) {
        const fs::directory_entry& entry = *entries;
        const fs::path relative = entry.path().lexically_relative(folder);
        const fs::file_status status = entry.symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(status) && IsOutputFolder(relative)) {
            entries.disable_recursion_pending();
            continue;
        }
        if (!fs::is_regular_file(status) || IsTemporary(relative.filename().string())) continue;
        files.push_back(relative.generic_string());
    }
    // A level packed or copied without some of its files would pass for whole.
    if (ec) throw std::runtime_error("cannot read the folder " + folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace vyrex
