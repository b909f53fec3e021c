// vyrex-check's reading of the start-up picture, console.bmp, as start-up walks through it.
#include "app/check/picture_check.h"

#include <array>
#include <fstream>
#include <optional>

#include "app/check/opened_file.h"
#include "images/bmp_format.h"

namespace vyrex {

namespace {

// Start-up walks 198 rows of 320 bytes from the pixel data of an 8-bit BMP.
constexpr int64_t kWalkedRowBytes = 320;
constexpr int64_t kWalkedRows = 198;
constexpr int64_t kWalkedBytes = kBmpPixelDataOffset + kWalkedRows * kWalkedRowBytes;
constexpr size_t kHeaderBytes = 54;

uint32_t Little(const std::array<unsigned char, kHeaderBytes>& h, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = bytes; i-- > 0;) value = value << 8 | h[at + i];
    return value;
}

std::string Layout(const std::array<unsigned char, kHeaderBytes>& h) {
    return std::to_string(static_cast<int32_t>(Little(h, 18, 4))) + " x " +
           std::to_string(static_cast<int32_t>(Little(h, 22, 4))) + " at " + std::to_string(Little(h, 28, 2)) +
           " bits, its pixels from byte " + std::to_string(Little(h, 10, 4));
}

}  // namespace

// Decided: start-up never stops for its picture, so a picture has warnings only.
Findings CheckPictureFile(const std::string& path) {
    Findings findings;
    std::optional<std::ifstream> opened =
        OpenCheckedFile(path, {Severity::Warning, "a folder: start-up passes it over and goes on"}, findings);
    if (!opened) return findings;
    std::ifstream& in = *opened;
    in.seekg(0, std::ios::end);
    const int64_t size = in.tellg();
    in.seekg(0);
    // Start-up makes the picture empty where it is missing, and reads nothing of a file that short.
    if (size < 2) return findings;
    std::array<unsigned char, kHeaderBytes> h{};
    in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes);
    const std::string walked =
        "start-up walks through 198 rows of 320 bytes from byte 1078, the pixels of an "
        "8-bit BMP 320 wide, and shows nothing of them: ";
    if (size < int64_t(kHeaderBytes) || h[0] != 'B' || h[1] != 'M') {
        findings.Warning({}, walked + "this file is no BMP picture");
    } else if (Little(h, 28, 2) != 8 || Little(h, 18, 4) != kWalkedRowBytes ||
               Little(h, 10, 4) != kBmpPixelDataOffset) {
        findings.Warning({}, walked + "this picture is " + Layout(h));
    } else if (size < kWalkedBytes) {
        findings.Warning({}, walked + "this picture holds " + std::to_string(size) + " bytes of the " +
                                 std::to_string(kWalkedBytes));
    }
    return findings;
}

}  // namespace vyrex
