// The temporary names that whole-file writers use, and clearing away those a killed writer left.
#include "files/temp_files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = ".vyrex-tmp-";

// The writer's process id, when name is a temporary name of some file.
std::optional<pid_t> WriterOf(std::string_view name) {
    const size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view digits = name.substr(mark + kMark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// A process we may not signal is still running; only "no such process" means it is gone.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Links and folders are never ours: only a regular file of a temporary's name is removed.
void RemoveTemporaryFiles(const std::string& folder, const std::function<bool(pid_t writer)>& removable) {
    std::error_code ec;
    // Decided: the folder only, not its subfolders, which the player may keep full of anything.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().native());
        if (!writer || !removable(*writer) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        fs::remove(entry.path(), ec);
    }
}

}  // namespace

std::string TemporaryNameFor(const std::string& path) {
    return path + std::string(kMark) + std::to_string(::getpid());
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
    RemoveTemporaryFiles(folder, [](pid_t writer) { return !IsRunning(writer); });
}

void RemoveEveryTemporaryFile(const std::string& folder) {
    RemoveTemporaryFiles(folder, [](pid_t) { return true; });
}

}  // namespace vyrex
