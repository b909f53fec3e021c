// Opening a player's names beneath the working folder: no link leads out of it, and only regular files open.
#include "files/confined_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <vector>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// A shared level or script folder arrives as an archive, and archives carry links: one may point
// anywhere on the player's disk.
constexpr const char* kLinkLeadsOut = "a link in the name leads outside the game's folder";
constexpr const char* kNameLeadsOut = "the name reaches outside the game's folder";
// As many links as the kernel follows in one name before it gives up.
constexpr int kMostLinks = 40;
// A FIFO or a device never makes the open wait, and a terminal never becomes the game's.
constexpr int kAlwaysFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool& WalkAlways() {
    static bool walk = false;
    return walk;
}

Opened Failed(int error) {
    Opened opened;
    opened.error = error;
    opened.reason = SystemMessage(error);
    return opened;
}

Opened Refused(std::string reason) {
    Opened opened;
    opened.reason = std::move(reason);
    return opened;
}

// The descriptor an open gave, if it is a regular file; it reads and writes as one opened plainly.
Opened RegularFileOpened(int fd) {
    if (fd < 0) return Failed(errno);
    Opened opened;
    opened.fd = Descriptor(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) return Failed(errno);
    if (const std::string why = NotARegularFile(status.st_mode); !why.empty()) return Refused(why);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return opened;
}

// The parts of a name between its slashes, empty ones kept: a trailing slash asks for a folder.
std::deque<std::string> PartsOf(std::string_view name) {
    std::deque<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        const size_t length = slash == std::string_view::npos ? std::string_view::npos : slash - start;
        parts.emplace_back(name.substr(start, length));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

bool ReadLink(int folder, const std::string& name, std::string& target) {
    std::vector<char> buffer(256);
    while (true) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        if (static_cast<size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The name resolved one part at a time from the working folder, each folder held open so that
// ".." steps back to the one before it and never above the first. Every part is looked at before
// it is opened, so a FIFO is refused without an open that could wait on it, where the open cannot
// be told not to (the WebAssembly build's files).
class Walk {
public:
    Opened File(const std::string& name, int flags, mode_t mode) { return Run(name, false, flags, mode); }
    Opened Folder(const std::string& name) { return Run(name, true, 0, 0); }

private:
    Opened Run(const std::string& name, bool wantFolder, int flags, mode_t mode);
    Opened AtFolder(bool wantFolder);
    Opened OpenLastPart(const std::string& part, int flags, mode_t mode);
    int at() const { return folders_.back().get(); }

    std::vector<Descriptor> folders_;
    std::deque<std::string> pending_;
};

Opened Walk::Run(const std::string& name, bool wantFolder, int flags, mode_t mode) {
    folders_.emplace_back(::open(".", kFolderFlags));
    if (!folders_.back().valid()) return Failed(errno);
    pending_ = PartsOf(name);
    int links = 0;
    while (!pending_.empty()) {
        const std::string part = std::move(pending_.front());
        pending_.pop_front();
        const bool last = pending_.empty();
        if (part == "..") {
            // The name itself never climbs (StaysInWorkingFolder): this ".." came from a link.
            if (folders_.size() == 1) return Refused(kLinkLeadsOut);
            folders_.pop_back();
        }
        if (part.empty() || part == "." || part == "..") {
            if (last) return AtFolder(wantFolder);
            continue;
        }
        struct stat status {};
        if (::fstatat(at(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last && !wantFolder && (flags & O_CREAT)) return OpenLastPart(part, flags, mode);
            return Failed(errno);
        }
        if (S_ISLNK(status.st_mode)) {
            std::string target;
            if (++links > kMostLinks) return Failed(ELOOP);
            if (!ReadLink(at(), part, target)) return Failed(errno);
            if (target.starts_with('/')) return Refused(kLinkLeadsOut);
            std::deque<std::string> parts = PartsOf(target);
            pending_.insert(pending_.begin(), parts.begin(), parts.end());
            continue;
        }
        if (last && !wantFolder) {
            if (const std::string why = NotARegularFile(status.st_mode); !why.empty()) return Refused(why);
            return OpenLastPart(part, flags, mode);
        }
        if (!S_ISDIR(status.st_mode)) return Failed(ENOTDIR);
        Descriptor next(::openat(at(), part.c_str(), kFolderFlags | O_NOFOLLOW));
        if (!next.valid()) return Failed(errno);
        folders_.push_back(std::move(next));
    }
    // The last part was a folder, and a folder was asked for.
    return AtFolder(wantFolder);
}

// The name ended on a folder ("sub", "sub/..", "sub/").
Opened Walk::AtFolder(bool wantFolder) {
    if (!wantFolder) return Refused(NotARegularFile(S_IFDIR));
    Opened opened;
    opened.fd = std::move(folders_.back());
    return opened;
}

// Whatever took the name since it was looked at is refused as a link, or checked once open.
Opened Walk::OpenLastPart(const std::string& part, int flags, mode_t mode) {
    return RegularFileOpened(::openat(at(), part.c_str(), flags | kAlwaysFlags | O_NOFOLLOW, mode));
}

#ifdef SYS_openat2
Opened FolderOpened(int fd) {
    if (fd < 0) return Failed(errno);
    Opened opened;
    opened.fd = Descriptor(fd);
    return opened;
}

// The kernel's own resolution beneath the working folder, where it has one; false when it has not.
bool KernelOpen(const std::string& name, int flags, mode_t mode, long& fd) {
    static bool missing = false;
    if (missing) return false;
    open_how how{};
    how.flags = static_cast<uint64_t>(flags);
    how.mode = (flags & O_CREAT) ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // A rename elsewhere in the folder while the name is resolved makes the kernel ask again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        fd = ::syscall(SYS_openat2, AT_FDCWD, name.c_str(), &how, sizeof how);
        if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
    }
    if (fd < 0 && errno == ENOSYS) missing = true;
    return !missing;
}

// What the kernel refused, said as the game says it: a link leading out, or what is at the name
// when it is no file to open (a FIFO without a writer, a folder opened to write).
Opened KernelRefusal(const std::string& name, int error) {
    if (error == EXDEV) return Refused(kLinkLeadsOut);
    if (error == ENXIO || error == EISDIR || error == ENODEV || error == EOPNOTSUPP) {
        long fd = -1;
        if (KernelOpen(name, O_PATH | O_CLOEXEC, 0, fd) && fd >= 0) {
            const Descriptor at(static_cast<int>(fd));
            struct stat status {};
            if (::fstat(at.get(), &status) == 0 && !NotARegularFile(status.st_mode).empty())
                return Refused(NotARegularFile(status.st_mode));
        }
    }
    return Failed(error);
}
#endif

}  // namespace

// Mended: a name from / or climbing above the folder part by part is refused; its links are the openers'.
bool StaysInWorkingFolder(std::string_view name) {
    if (name.starts_with('/')) return false;
    int depth = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") --depth;
        else if (!part.empty() && part != ".") ++depth;
        if (depth < 0) return false;
        start = end + 1;
    }
    return true;
}

Opened OpenFileBeneath(const std::string& name, int flags, mode_t mode) {
    if (name.empty()) return Failed(ENOENT);
    if (!StaysInWorkingFolder(name)) return Refused(kNameLeadsOut);
#ifdef SYS_openat2
    long fd = -1;
    if (!WalkAlways() && KernelOpen(name, flags | kAlwaysFlags, mode, fd)) {
        if (fd < 0) return KernelRefusal(name, errno);
        return RegularFileOpened(static_cast<int>(fd));
    }
#endif
    return Walk().File(name, flags, mode);
}

Opened OpenFolderBeneath(const std::string& name) {
    if (name.empty()) return Failed(ENOENT);
    if (!StaysInWorkingFolder(name)) return Refused(kNameLeadsOut);
#ifdef SYS_openat2
    long fd = -1;
    if (!WalkAlways() && KernelOpen(name, kFolderFlags, 0, fd)) {
        if (fd < 0) return KernelRefusal(name, errno);
        return FolderOpened(static_cast<int>(fd));
    }
#endif
    return Walk().Folder(name);
}

std::string NotARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return "";
    // The system's own words for a folder, which writing over one has always given.
    if (S_ISDIR(mode)) return SystemMessage(EISDIR);
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode)) return "it is a character device, not a regular file";
    if (S_ISBLK(mode)) return "it is a block device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

void ResolveByWalkingForTesting(bool walk) { WalkAlways() = walk; }

}  // namespace vyrex
