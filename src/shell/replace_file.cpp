// Replacing a file whole: the new contents are written apart and put in place only when whole.
#include "shell/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "shell/runtime_fault.h"
#include "shell/temp_files.h"

namespace {

std::function<bool(const std::string&)>& WriteFailure() {
    static std::function<bool(const std::string&)> failWrite;
    return failWrite;
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw RuntimeFault("Cannot write " + path, SystemMessage(error));
}

// The bytes written and on the disk, or the reason they are not.
int WriteAndSync(int fd, const std::string& path, std::string_view bytes) {
    if (WriteFailure() && WriteFailure()(path)) return ENOSPC;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// An existing file is replaced by a rename only, so the contents are named just before it.
int LinkUnderTemporaryNameAndRename(const std::string& contents, const std::string& path) {
    const std::string temporary = TemporaryNameFor(path);
    ::unlink(temporary.c_str());  // left by an earlier process that had this id
    if (::linkat(AT_FDCWD, contents.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return 0;
}

// Mended: the contents go into a file without a name, which vanishes with a writer killed before the
// end; a missing file is then given its name at once. False where the file system has no
// unnamed files or cannot link them, with nothing changed.
bool ReplaceThroughUnnamedFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // EINVAL: a system that knows no such flag at all, such as the WebAssembly build's.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        Fail(path, errno);
    }
    int error = WriteAndSync(fd, path, bytes);
    bool linked = false;
    if (error == 0) {
        // Linked through its entry under /proc, as an unnamed file can be without special rights.
        const std::string contents = "/proc/self/fd/" + std::to_string(fd);
        linked = ::linkat(AT_FDCWD, contents.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno == EEXIST) {
            error = LinkUnderTemporaryNameAndRename(contents, path);
            linked = error == 0;
        }
    }
    ::close(fd);  // the contents were synced; once linked, nothing of the write depends on this
    if (error != 0) Fail(path, error);
    return linked;
}

}  // namespace

void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite) {
    WriteFailure() = std::move(failWrite);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    if (!ReplaceThroughUnnamedFile(path, bytes)) ReplaceFileThroughTemporaryName(path, bytes);
}

void ReplaceFileThroughTemporaryName(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryNameFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(path, errno);
    int error = WriteAndSync(fd, path, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(path, error);
    }
}
