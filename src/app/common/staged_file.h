// A file written piece by piece under a temporary name beside its place, and put there whole.
#pragma once
#include <string>
#include <string_view>

// How a finished file takes its place: over the file of its name, or beside every file there
// under the first free name of NAME.EXT, NAME-2.EXT, NAME-3.EXT, ...
enum class Placing { Replace, NeverOverwrite };

// Until it is placed, the file's place keeps what it held before; a file given up (by a failed
// write, or by destruction before Place) leaves no temporary behind.
class StagedFile {
public:
    // Creates the temporary file; throws RuntimeFault when it cannot be made.
    explicit StagedFile(std::string path, Placing placing = Placing::Replace);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Throws RuntimeFault, and gives the file up, when the bytes cannot be written.
    void Append(std::string_view bytes);
    // Writes out what is held, syncs it to the disk and puts it in its place, whose name it
    // gives; throws RuntimeFault, and gives the file up, on any failure.
    std::string Place();

    const std::string& path() const { return path_; }

private:
    void Flush();
    void RenameTo(const std::string& path);
    std::string PlaceBesideOthers();
    [[noreturn]] void GiveUp(int error);

    std::string path_;
    Placing placing_;
    std::string temporary_;
    std::string held_;
    int fd_ = -1;
};
