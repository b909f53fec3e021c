// The start-up read of the picture file: rows walked through, nothing shown.
#include "images/startup_picture.h"

#include <fcntl.h>
#include <array>
#include <fstream>
#include <utility>

#include "files/confined_open.h"
#include "files/descriptor_stream.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr std::streamoff kByteBeforePixels = 1077;
constexpr std::streamoff kRowBytes = 320;
constexpr int kRows = 198;

// Mended: read and write, creating a missing file empty; an existing file is never truncated.
// Mended: only a regular file beneath the game's folder, so a link that leads out has nothing made
// or opened out there.
bool OpenForReadAndWrite(std::fstream& channel, const std::string& fileName) {
    Opened file = OpenFileBeneath(fileName, O_RDWR | O_CREAT);
    if (!file.ok()) return false;
    return AttachDescriptor(*channel.rdbuf(), std::move(file.fd), std::ios::in | std::ios::out | std::ios::binary);
}

std::streamoff FileSize(std::fstream& channel) {
    channel.seekg(0, std::ios::end);
    const std::streamoff size = channel.tellg();
    channel.seekg(0);
    return size;
}

// Mended: only as far as the file holds; a short picture is walked to its end and no further.
void ReadUpTo(std::fstream& channel, std::array<char, kRowBytes>& rowBuffer, std::streamoff& remaining,
              std::streamoff count) {
    const std::streamoff n = count < remaining ? count : remaining;
    if (n <= 0) return;
    channel.read(rowBuffer.data(), n);
    remaining -= n;
}

}  // namespace

void ReadStartupPicture(Game& g, const std::string& fileName) {
    std::fstream& channel = g.files.startupPicture;
    if (channel.is_open()) channel.close();
    channel.clear();
    // Mended: a picture that is a folder or a FIFO, or cannot be opened or made, is passed over; start-up goes on.
    if (!OpenForReadAndWrite(channel, fileName)) return;
    const std::streamoff size = FileSize(channel);
    if (size < 2) return;
    std::streamoff remaining = size - kByteBeforePixels;
    if (remaining <= 0) return;
    // The rows are read and dropped: the picture is never shown.
    std::array<char, kRowBytes> rowBuffer;
    channel.seekg(kByteBeforePixels);
    ReadUpTo(channel, rowBuffer, remaining, 1);
    for (int row = 0; row < kRows; ++row) ReadUpTo(channel, rowBuffer, remaining, kRowBytes);
}

}  // namespace vyrex
