// The one picture format of the game: an uncompressed 8-bit BMP with a 256-entry palette.
#include "images/bmp_format.h"

namespace vyrex {

namespace {

// Low byte first, as BMP wants it whatever the host's own byte order: 1078 goes out as 36 04 00 00
// in hex.
void PutLong(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutWord(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

// The division drops the remainder, so 801 becomes 804 while 800 stays 800.
int32_t BmpRowSize(int32_t width) { return (width + 3) / 4 * 4; }

std::string BmpHeaders8(int32_t width, int32_t height, const ColourTable& colours) {
    const uint32_t imageSize = static_cast<uint32_t>(BmpRowSize(width)) * static_cast<uint32_t>(height);
    std::string out;
    out.reserve(kBmpPixelDataOffset);
    out += "BM";
    PutLong(out, kBmpPixelDataOffset + imageSize);
    PutWord(out, 0);
    PutWord(out, 0);
    PutLong(out, kBmpPixelDataOffset);
    PutLong(out, 40);
    PutLong(out, static_cast<uint32_t>(width));
    // A positive height tells readers that the bottom row comes first, the order AppendRows
    // writes.
    PutLong(out, static_cast<uint32_t>(height));
    PutWord(out, 1);
    PutWord(out, 8);
    PutLong(out, 0);
    PutLong(out, imageSize);
    // The third of these is the palette's colour count, where 0 stands for all 256 at 8 bits.
    for (int unused = 0; unused < 4; ++unused) PutLong(out, 0);
    for (const auto& entry : colours) {
        // BMP keeps blue first, the table red first; a full 63 becomes 252, which still fits the
        // byte.
        out.push_back(static_cast<char>(entry[2] * 4));
        out.push_back(static_cast<char>(entry[1] * 4));
        out.push_back(static_cast<char>(entry[0] * 4));
        out.push_back(0);
    }
    return out;
}

}  // namespace vyrex
