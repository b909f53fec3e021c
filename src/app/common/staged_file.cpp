// A file written piece by piece under a temporary name beside its place, and put there whole.
#include "app/common/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "shell/runtime_fault.h"

namespace {

// Bytes are gathered to about this many before they go to the disk.
constexpr size_t kHoldBytes = 1 << 16;

}  // namespace

StagedFile::StagedFile(std::string path, Placing placing)
    : path_(std::move(path)), placing_(placing), temporary_(path_ + ".tmp" + std::to_string(::getpid())) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw RuntimeFault("Cannot write " + path_, std::strerror(errno));
}

StagedFile::~StagedFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
}

void StagedFile::Append(std::string_view bytes) {
    if (fd_ < 0) throw RuntimeFault("Cannot write " + path_, "the file was given up");
    held_.append(bytes);
    if (held_.size() >= kHoldBytes) Flush();
}

std::string StagedFile::Place() {
    if (fd_ < 0) throw RuntimeFault("Cannot write " + path_, "the file was given up");
    Flush();
    if (::fsync(fd_) != 0) GiveUp(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throw RuntimeFault("Cannot write " + path_, std::strerror(error));
    }
    if (placing_ == Placing::NeverOverwrite) return PlaceBesideOthers();
    RenameTo(path_);
    return path_;
}

void StagedFile::RenameTo(const std::string& path) {
    if (std::rename(temporary_.c_str(), path.c_str()) == 0) return;
    const int error = errno;
    ::unlink(temporary_.c_str());
    throw RuntimeFault("Cannot write " + path_, std::strerror(error));
}

// The free name is taken by creating it, which only one writer can do, and the picture is then
// renamed over that empty file of its own: every file system allows both.
std::string StagedFile::PlaceBesideOthers() {
    const size_t dot = path_.rfind('.');
    const size_t slash = path_.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path_.substr(0, dot) : path_;
    const std::string extension = hasExtension ? path_.substr(dot) : "";
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? path_ : stem + "-" + std::to_string(n) + extension;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            const int error = errno;
            ::unlink(temporary_.c_str());
            throw RuntimeFault("Cannot write " + name, std::strerror(error));
        }
        ::close(fd);
        try {
            RenameTo(name);
        } catch (const RuntimeFault&) {
            ::unlink(name.c_str());
            throw;
        }
        return name;
    }
}

void StagedFile::Flush() {
    std::string_view rest = held_;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) GiveUp(errno);
        rest.remove_prefix(static_cast<size_t>(written));
    }
    held_.clear();
}

void StagedFile::GiveUp(int error) {
    ::close(std::exchange(fd_, -1));
    ::unlink(temporary_.c_str());
    held_.clear();
    throw RuntimeFault("Cannot write " + path_, std::strerror(error));
}
