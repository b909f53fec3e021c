// The temporary names that whole-file writers use, and clearing away those a killed writer left.
#include "files/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <functional>
#include <optional>
#include <string_view>

#include "files/descriptor.h"

namespace vyrex {

namespace {

constexpr std::string_view kMark = ".vyrex-tmp-";

// The writer's process id, when name is a temporary name of some file.
std::optional<pid_t> WriterOf(std::string_view name) {
    const size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view digits = name.substr(mark + kMark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

// A process we may not signal is still running; only "no such process" means it is gone.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The folder to read, or none: a player's folder is found beneath the working folder, so a link
// that leads out (screenshots/ unpacked from an archive) never has files removed out there.
Descriptor FolderToRead(const std::string& folder, Reach reach) {
    if (reach == Reach::Anywhere) return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Opened found = OpenFolderBeneath(folder);
    if (!found.ok()) return Descriptor();
    return Descriptor(::openat(found.fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Links and folders are never ours: only a regular file of a temporary's name is removed.
void RemoveTemporaryFiles(const std::string& folder, Reach reach, const std::function<bool(pid_t writer)>& removable) {
    Descriptor at = FolderToRead(folder, reach);
    if (!at.valid()) return;
    const int fd = at.Release();
    DIR* entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return;
    }
    // Decided: the folder only, not its subfolders, which the player may keep full of anything.
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<pid_t> writer = WriterOf(entry->d_name);
        struct stat status {};
        if (!writer || !removable(*writer) || ::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace

std::string TemporaryNameFor(const std::string& path) { return path + std::string(kMark) + std::to_string(::getpid()); }

void RemoveStaleTemporaryFiles(const std::string& folder, Reach reach) {
    RemoveTemporaryFiles(folder, reach, [](pid_t writer) { return !IsRunning(writer); });
}

void RemoveEveryTemporaryFile(const std::string& folder, Reach reach) {
    RemoveTemporaryFiles(folder, reach, [](pid_t) { return true; });
}

}  // namespace vyrex
