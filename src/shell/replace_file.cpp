// Replacing a file whole: written beside it under a temporary name, then renamed over it.
#include "shell/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "shell/runtime_fault.h"

namespace {

std::function<bool(const std::string&)>& WriteFailure() {
    static std::function<bool(const std::string&)> failWrite;
    return failWrite;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string TemporaryNameFor(const std::string& path) {
    return path + ".tmp" + std::to_string(::getpid());
}

}  // namespace

void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite) {
    WriteFailure() = std::move(failWrite);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryNameFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw RuntimeFault("Cannot write " + path, std::strerror(errno));
    const bool injected = WriteFailure() && WriteFailure()(path);
    const bool ok = !injected && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = injected ? ENOSPC : errno;
    if (::close(fd) != 0 || !ok) {
        ::unlink(temporary.c_str());
        throw RuntimeFault("Cannot write " + path, std::strerror(ok ? errno : savedErrno));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        throw RuntimeFault("Cannot write " + path, std::strerror(renameErrno));
    }
}
