// vyrex --play in a scratch copy of the play folder: what a recording writes is gathered into played/NAME/.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace vyrex {

// The folder of the play folder that takes what each played recording wrote, a folder a recording.
inline constexpr const char* kPlayedFolder = "played";

// The folder name for a recording's files: its file name without the extension, control
// characters shown as "_", no leading dot, at most 64 bytes; "stdin" for "-", "recording" when
// nothing is left.
std::string PlayedName(const std::string& recordingPath);

// A shared recording may save scripts, write dumps and shots under any name of the folder, the
// player's level and scripts included; played in a copy, it changes none of the player's files.
class ScratchPlay {
public:
    // Copies the working folder into a new folder under the system's temporary folder and moves
    // there. Played recordings and the window's pictures are left out (their folders come empty);
    // links are copied as links, and only those whose words lead inside the folder; FIFOs,
    // sockets and devices not at all. Throws std::runtime_error saying what could not be made.
    explicit ScratchPlay(std::string name);
    // Back in the play folder; the copy goes, unless Gather could not take its files out of it.
    ~ScratchPlay();
    ScratchPlay(const ScratchPlay&) = delete;
    ScratchPlay& operator=(const ScratchPlay&) = delete;

    // Back in the play folder, every file the run wrote goes into played/NAME (NAME-2, NAME-3, ...
    // when taken), which is said on err; nothing is made when it wrote nothing (a missing name it
    // only opened, made empty, counts as nothing). False, with the reason and where the files are
    // left on err, when they cannot be gathered.
    bool Gather(std::ostream& err);

    struct Stamp {
        uint64_t inode = 0;
        int64_t size = 0, modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    std::filesystem::path play_;
    std::filesystem::path scratch_;
    std::string name_;
    std::map<std::filesystem::path, Stamp> copied_;  // each file of the copy as it was made
    bool keep_ = false;
};

}  // namespace vyrex
