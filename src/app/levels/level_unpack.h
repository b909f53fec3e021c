// A zip of a level unpacked into a new folder: hostile input, so only plain files of plain names get out.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace vyrex {

// What an archive may hold: far more than any level needs, far less than a disk holds.
struct UnpackLimits {
    uint64_t entries = 1000;
    uint64_t fileBytes = uint64_t{16} << 20;
    uint64_t totalBytes = uint64_t{64} << 20;
};

// Unpacks the zip at archive into the folder into, which must be empty and the caller's own.
// Every entry must be a plain file or folder with a relative name of plain parts (no "/" at the
// start, no "." or ".." part, no backslash), given once, neither encrypted nor a link, device or
// pipe, within the limits (counted as unpacked, whatever the archive says of its sizes);
// otherwise nothing more is written and std::runtime_error says which entry and why. When every
// entry lies in one top folder and no level.3dl stands outside it, that folder's contents are
// unpacked and its name returned; else "".
std::string UnpackLevelZip(const std::filesystem::path& archive, const std::filesystem::path& into,
                           const UnpackLimits& limits = {});

}  // namespace vyrex
