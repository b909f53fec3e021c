// The one way the programs write a file whole: its contents kept apart, synced, then put in place.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "files/confined_open.h"
#include "files/descriptor.h"

namespace vyrex {

// How a finished file takes its place: over the file of its name, or beside every file there
// under the first free name of NAME.EXT, NAME-2.EXT, NAME-3.EXT, ...
enum class Placing { Replace, NeverOverwrite };

// Where the contents wait for their place: in a file without a name where the file system offers
// one, so that a killed writer leaves nothing; else, and on request, under TemporaryNameFor(path),
// which the next start clears away (temp_files.h).
enum class Staging { UnnamedWherePossible, TemporaryName };

// Until it is placed, the file's place keeps what it held before; a file given up (by a failed
// write, or by destruction before Place) leaves no temporary behind. Every step happens in the
// folder as it was found at the start, whatever is renamed or linked in its place meanwhile.
class StagedFile {
public:
    // Creates the file apart; throws RuntimeFault when it cannot be made. With Reach::WorkingFolder
    // the folder is found beneath the working folder (files/confined_open.h), and a file to be
    // replaced that is a FIFO, device, socket or folder is refused at once; a link at the name is
    // replaced, never followed, either way.
    explicit StagedFile(std::string path, Placing placing = Placing::Replace,
                        Staging staging = Staging::UnnamedWherePossible, Reach reach = Reach::Anywhere);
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
    void OpenFolder(Reach reach);
    void RefuseNoRegularFile() const;
    bool OpenUnnamed();
    void OpenUnderTemporaryName();
    void Flush();
    void WriteOut(std::string_view bytes);
    std::string ContentsLink() const;
    bool LinkInPlace(const std::string& entry);
    std::string PlaceUnnamedBesideOthers();
    void NameContents();
    std::string ClaimFreeName();
    void RenameTo(const std::string& entry);
    std::string PathOf(const std::string& entry) const;
    void Discard();
    [[noreturn]] void GiveUp(int error);
    [[noreturn]] void Fail(const std::string& name, int error) const;

    std::string path_;
    std::string entry_;  // the name in its folder, path_'s last part
    Placing placing_;
    Descriptor folder_;
    std::string temporary_;  // the contents' name in the folder while they wait; empty while they have none
    std::string held_;
    int fd_ = -1;
    bool unnamed_ = false;
};

// Test hook standing in for a full or write-protected disk: when set and returning true for
// a path, the write of that path fails as a real one would.
void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite);

}  // namespace vyrex
