// The file vyrex --record writes a session to as it goes: a write the system refuses is kept to be told.
#include "app/window/recording_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>
#include <utility>

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// Bytes are gathered to about this many before they go to the file, flush or not.
constexpr size_t kHoldBytes = 1 << 16;

}  // namespace

RecordingFile::~RecordingFile() { Close(); }

std::string RecordingFile::Open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return fd_ < 0 ? SystemMessage(errno) : "";
}

std::string RecordingFile::Close() {
    if (fd_ < 0) return failure_;
    WriteOut();
    if (::close(std::exchange(fd_, -1)) != 0 && failure_.empty()) failure_ = SystemMessage(errno);
    return failure_;
}

RecordingFile::int_type RecordingFile::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

std::streamsize RecordingFile::xsputn(const char* bytes, std::streamsize count) {
    held_.append(bytes, static_cast<size_t>(count));
    if (held_.size() >= kHoldBytes) WriteOut();
    return count;
}

int RecordingFile::sync() {
    WriteOut();
    return failure_.empty() ? 0 : -1;
}

// After a refused write nothing more is written: a recording with a gap in it would replay
// another flight than the one flown.
void RecordingFile::WriteOut() {
    std::string_view rest = held_;
    while (!rest.empty() && failure_.empty() && fd_ >= 0) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) failure_ = SystemMessage(errno);
        else rest.remove_prefix(static_cast<size_t>(written));
    }
    held_.clear();
}

}  // namespace vyrex
