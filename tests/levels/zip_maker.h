// Zip archives made for the tests by python's zipfile, which writes the odd entries libzip will not.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vyrex {

struct ZipEntry {
    std::string name;
    std::string bytes;
    unsigned mode = 0100644;  // the Unix mode kept in the entry's attributes
    size_t zeros = 0;  // this many zero bytes after bytes, deflated
};

// Writes the entries, in order, into a zip at path.
void MakeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// A level's lines: a gate of four lines and the end record.
inline constexpr const char* kGateLevel =
    "-30, 85, -400, -30, -45, -400, 14, 0\n30, 85, -400, 30, -45, -400, 14, 0\n"
    "-30, -45, -400, 30, -45, -400, 12, 0\n0, 85, -100, 0, 85, -700, 10, 0\n0.2, 0, 0, 0, 0, 0, 0, 0\n";

}  // namespace vyrex
