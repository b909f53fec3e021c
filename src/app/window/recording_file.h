// The file vyrex --record writes a session to as it goes: a write the system refuses is kept to be told.
#pragma once
#include <streambuf>
#include <string>

namespace vyrex {

// A stream buffer on the file. What is written is held a little and written out at each flush;
// the first write the system refuses (a full disk, a file-size limit) gives the rest up, and its
// reason is kept for the end of the session, where the player is told.
class RecordingFile : public std::streambuf {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile() override;

    // Makes the file, or empties it; "" when it is open, else the system's reason.
    std::string Open(const std::string& path);
    // Writes out what is held and closes the file: "" when every byte reached it, else the system's
    // reason for the first write that failed.
    std::string Close();

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;
    void WriteOut();

    int fd_ = -1;
    std::string held_;
    std::string failure_;
};

}  // namespace vyrex
