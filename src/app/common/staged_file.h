// A file written piece by piece under a temporary name beside its place, and put there whole.
#pragma once
#include <string>
#include <string_view>

// Until Replace, the file's place keeps what it held before; a file given up (by a failed
// write, or by destruction before Replace) leaves no temporary behind.
class StagedFile {
public:
    // Creates the temporary file; throws RuntimeFault when it cannot be made.
    explicit StagedFile(std::string path);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Throws RuntimeFault, and gives the file up, when the bytes cannot be written.
    void Append(std::string_view bytes);
    // Writes out what is held, syncs it to the disk and renames it over the file's place;
    // throws RuntimeFault, and gives the file up, on any failure.
    void Replace();

    const std::string& path() const { return path_; }

private:
    void Flush();
    [[noreturn]] void GiveUp(int error);

    std::string path_;
    std::string temporary_;
    std::string held_;
    int fd_ = -1;
};
