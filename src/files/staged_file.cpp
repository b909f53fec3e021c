// The one way the programs write a file whole: its contents kept apart, synced, then put in place.
#include "files/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "fault/runtime_fault.h"
#include "files/temp_files.h"

namespace vyrex {

namespace {

// Bytes are gathered to about this many before they go to the disk.
constexpr size_t kHoldBytes = 1 << 16;

std::function<bool(const std::string&)>& WriteFailure() {
    static std::function<bool(const std::string&)> failWrite;
    return failWrite;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string EntryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// NAME.EXT for the first, then NAME-2.EXT, NAME-3.EXT, ...
std::string NumberedName(const std::string& entry, int n) {
    if (n == 1) return entry;
    const size_t dot = entry.rfind('.');
    if (dot == std::string::npos) return entry + "-" + std::to_string(n);
    return entry.substr(0, dot) + "-" + std::to_string(n) + entry.substr(dot);
}

}  // namespace

void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite) {
    WriteFailure() = std::move(failWrite);
}

StagedFile::StagedFile(std::string path, Placing placing, Staging staging, Reach reach)
    : path_(std::move(path)), entry_(EntryOf(path_)), placing_(placing) {
    OpenFolder(reach);
    if (reach == Reach::WorkingFolder && placing_ == Placing::Replace) RefuseNoRegularFile();
    if (staging == Staging::UnnamedWherePossible && OpenUnnamed()) return;
    OpenUnderTemporaryName();
}

StagedFile::~StagedFile() { Discard(); }

// Mended: a player's name is found beneath the working folder, so a link in it that leads out (an
// archive carries them) never has the file written outside.
void StagedFile::OpenFolder(Reach reach) {
    if (reach == Reach::Anywhere) {
        folder_ = Descriptor(::open(FolderOf(path_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.valid()) Fail(path_, errno);
        return;
    }
    Opened folder = OpenFolderBeneath(FolderOf(path_));
    if (!folder.ok()) throw RuntimeFault("Cannot write " + path_, folder.reason);
    folder_ = std::move(folder.fd);
}

// A link at the name is replaced as a file would be; what else is there is no file of the player's
// to replace.
void StagedFile::RefuseNoRegularFile() const {
    struct stat status {};
    if (::fstatat(folder_.get(), entry_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(status.st_mode)) return;
    if (const std::string why = NotARegularFile(status.st_mode); !why.empty())
        throw RuntimeFault("Cannot write " + path_, why);
}

// Mended: the contents go into a file without a name, which vanishes with a writer killed before
// the end. False, with nothing made, where the file system has no unnamed files or they cannot
// be given a name later.
bool StagedFile::OpenUnnamed() {
    fd_ = ::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // Decided: EINVAL comes from a system that knows no such flag at all, such as the WebAssembly build's.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        Fail(path_, errno);
    }
    if (::access(ContentsLink().c_str(), F_OK) != 0) {
        ::close(std::exchange(fd_, -1));
        return false;
    }
    unnamed_ = true;
    return true;
}

// Mended: created only where no file of the name is, so a link planted at this predictable name
// never gets its target overwritten; our own name left by an earlier process with this id goes.
void StagedFile::OpenUnderTemporaryName() {
    const std::string temporary = TemporaryNameFor(entry_);
    ::unlinkat(folder_.get(), temporary.c_str(), 0);
    fd_ = ::openat(folder_.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail(path_, errno);
    temporary_ = temporary;
}

void StagedFile::Append(std::string_view bytes) {
    if (fd_ < 0) throw RuntimeFault("Cannot write " + path_, "the file was given up");
    if (held_.size() + bytes.size() < kHoldBytes) {
        held_.append(bytes);
        return;
    }
    // Large pieces, such as a whole picture, go to the disk as they are instead of through a copy.
    Flush();
    WriteOut(bytes);
}

std::string StagedFile::Place() {
    if (fd_ < 0) throw RuntimeFault("Cannot write " + path_, "the file was given up");
    Flush();
    if (::fsync(fd_) != 0) GiveUp(errno);
    if (unnamed_) {
        if (placing_ == Placing::NeverOverwrite) return PlaceUnnamedBesideOthers();
        if (LinkInPlace(entry_)) return path_;
        // An existing file is replaced by a rename only, so the contents are named just before it.
        NameContents();
    }
    // Synced above: once named, nothing of the write depends on the descriptor.
    if (::close(std::exchange(fd_, -1)) != 0) GiveUp(errno);
    const std::string entry = placing_ == Placing::Replace ? entry_ : ClaimFreeName();
    RenameTo(entry);
    return PathOf(entry);
}

void StagedFile::Flush() {
    WriteOut(held_);
    held_.clear();
}

void StagedFile::WriteOut(std::string_view bytes) {
    if (bytes.empty()) return;
    if (WriteFailure() && WriteFailure()(path_)) GiveUp(ENOSPC);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) GiveUp(errno);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// An unnamed file is linked through its entry under /proc, as it can be without special rights.
std::string StagedFile::ContentsLink() const { return "/proc/self/fd/" + std::to_string(fd_); }

// False when a file of the name is there already; linking never replaces one.
bool StagedFile::LinkInPlace(const std::string& entry) {
    if (::linkat(AT_FDCWD, ContentsLink().c_str(), folder_.get(), entry.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        Discard();
        return true;
    }
    if (errno != EEXIST) GiveUp(errno);
    return false;
}

std::string StagedFile::PlaceUnnamedBesideOthers() {
    for (int n = 1;; ++n) {
        const std::string entry = NumberedName(entry_, n);
        if (LinkInPlace(entry)) return PathOf(entry);
    }
}

void StagedFile::NameContents() {
    const std::string temporary = TemporaryNameFor(entry_);
    ::unlinkat(folder_.get(), temporary.c_str(), 0);  // left by an earlier process that had this id
    if (::linkat(AT_FDCWD, ContentsLink().c_str(), folder_.get(), temporary.c_str(), AT_SYMLINK_FOLLOW) != 0)
        GiveUp(errno);
    temporary_ = temporary;
}

// The free name is taken by creating it, which only one writer can do, and the contents are then
// renamed over that empty file of their own: every file system allows both.
std::string StagedFile::ClaimFreeName() {
    for (int n = 1;; ++n) {
        const std::string entry = NumberedName(entry_, n);
        const int fd =
            ::openat(folder_.get(), entry.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            const int error = errno;
            Discard();
            Fail(PathOf(entry), error);
        }
        ::close(fd);
        return entry;
    }
}

void StagedFile::RenameTo(const std::string& entry) {
    if (::renameat(folder_.get(), temporary_.c_str(), folder_.get(), entry.c_str()) == 0) {
        temporary_.clear();
        return;
    }
    const int error = errno;
    if (entry != entry_) ::unlinkat(folder_.get(), entry.c_str(), 0);  // the empty file that claimed the free name
    GiveUp(error);
}

// The path of an entry of the folder, written as the path the file was asked for.
std::string StagedFile::PathOf(const std::string& entry) const {
    return path_.substr(0, path_.size() - entry_.size()) + entry;
}

// Whatever is left of the file apart goes: its descriptor and its temporary name.
void StagedFile::Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlinkat(folder_.get(), std::exchange(temporary_, std::string()).c_str(), 0);
    held_.clear();
}

void StagedFile::GiveUp(int error) {
    Discard();
    Fail(path_, error);
}

void StagedFile::Fail(const std::string& name, int error) const {
    throw RuntimeFault("Cannot write " + name, SystemMessage(error));
}

}  // namespace vyrex
