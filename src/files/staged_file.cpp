// The one way the programs write a file whole: its contents kept apart, synced, then put in place.
#include "files/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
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

// NAME.EXT for the first, then NAME-2.EXT, NAME-3.EXT, ...
std::string NumberedName(const std::string& path, int n) {
    if (n == 1) return path;
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!hasExtension) return path + "-" + std::to_string(n);
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

}  // namespace

void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite) {
    WriteFailure() = std::move(failWrite);
}

StagedFile::StagedFile(std::string path, Placing placing, Staging staging)
    : path_(std::move(path)), placing_(placing) {
    if (staging == Staging::UnnamedWherePossible && OpenUnnamed()) return;
    OpenUnderTemporaryName();
}

StagedFile::~StagedFile() { Discard(); }

// Mended: the contents go into a file without a name, which vanishes with a writer killed before
// the end. False, with nothing made, where the file system has no unnamed files or they cannot
// be given a name later.
bool StagedFile::OpenUnnamed() {
    fd_ = ::open(FolderOf(path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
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
    const std::string temporary = TemporaryNameFor(path_);
    ::unlink(temporary.c_str());
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
        if (LinkInPlace(path_)) return path_;
        // An existing file is replaced by a rename only, so the contents are named just before it.
        NameContents();
    }
    // Synced above: once named, nothing of the write depends on the descriptor.
    if (::close(std::exchange(fd_, -1)) != 0) GiveUp(errno);
    const std::string name = placing_ == Placing::Replace ? path_ : ClaimFreeName();
    RenameTo(name);
    return name;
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
bool StagedFile::LinkInPlace(const std::string& name) {
    if (::linkat(AT_FDCWD, ContentsLink().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        Discard();
        return true;
    }
    if (errno != EEXIST) GiveUp(errno);
    return false;
}

std::string StagedFile::PlaceUnnamedBesideOthers() {
    for (int n = 1;; ++n) {
        const std::string name = NumberedName(path_, n);
        if (LinkInPlace(name)) return name;
    }
}

void StagedFile::NameContents() {
    const std::string temporary = TemporaryNameFor(path_);
    ::unlink(temporary.c_str());  // left by an earlier process that had this id
    if (::linkat(AT_FDCWD, ContentsLink().c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0)
        GiveUp(errno);
    temporary_ = temporary;
}

// The free name is taken by creating it, which only one writer can do, and the contents are then
// renamed over that empty file of their own: every file system allows both.
std::string StagedFile::ClaimFreeName() {
    for (int n = 1;; ++n) {
        const std::string name = NumberedName(path_, n);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            const int error = errno;
            Discard();
            Fail(name, error);
        }
        ::close(fd);
        return name;
    }
}

void StagedFile::RenameTo(const std::string& name) {
    if (std::rename(temporary_.c_str(), name.c_str()) == 0) {
        temporary_.clear();
        return;
    }
    const int error = errno;
    if (name != path_) ::unlink(name.c_str());  // the empty file that claimed the free name
    GiveUp(error);
}

// Whatever is left of the file apart goes: its descriptor and its temporary name.
void StagedFile::Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(std::exchange(temporary_, std::string()).c_str());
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
