// The SHA-256 of each of the level's files in the working folder, for a recording's header.
#include "app/window/level_hashes.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace vyrex {

namespace {

std::string HashOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return kUnreadableFile;
    sha256_ctx context;
    sha256_init(&context);
    char block[1 << 14];
    // The last read usually fails for coming up short, yet gcount() still tells its bytes: a
    // 20000-byte file gives 16384, then 3616 with the stream failed, and the next read gives 0 and
    // ends the loop.
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        sha256_update(&context, static_cast<size_t>(file.gcount()), reinterpret_cast<const uint8_t*>(block));
    }
    // A read error, unlike the end of the file, must not yield a hash, which would be of the first
    // part only.
    if (file.bad()) return kUnreadableFile;
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    std::string hex;
    for (const uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::vector<LevelFileHash> HashLevelFiles() {
    std::vector<LevelFileHash> hashes;
    for (const char* file : kLevelFiles) hashes.push_back({file, HashOf(file)});
    return hashes;
}

}  // namespace vyrex
