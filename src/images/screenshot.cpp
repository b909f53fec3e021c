// The screenshot writer: a rectangle of the active page as an 8-bit BMP with the colour table.
#include "images/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "display/primitives.h"
#include "files/replace_file.h"
#include "images/bmp_format.h"
#include "records/game.h"

namespace vyrex {

namespace {

// Decided: the counter as plain digits, whatever it holds: a whole number never shows an exponent, and
// a counter that is not a number at all gives 0 rather than letters in the name.
std::string CounterDigits(float counter) {
    const double whole = std::nearbyint(double(counter)) + 0.0;  // + 0.0 turns -0 into 0
    if (!std::isfinite(whole)) return "0";
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    return digits;
}

int16_t PixelCoordinate(double value) { return static_cast<int16_t>(std::nearbyint(value)); }

// A stretch of picture columns that lie side by side in video memory.
struct ColumnRun {
    size_t first;  // picture column
    size_t column;  // byte column of the page
    size_t length;
};

// The picture's columns as runs of byte columns, rounded once for the whole picture; columns
// outside the clip rectangle belong to no run and read as colour 0 in every row.
std::vector<ColumnRun> PageColumnRuns(const VideoState& video, float x1, int32_t width) {
    std::vector<ColumnRun> runs;
    for (int32_t c = 0; c < width; ++c) {
        const int16_t x = PixelCoordinate(double(x1) + c);
        if (x < video.clipLeft || x >= video.clipRight) continue;
        const size_t column = size_t{static_cast<uint16_t>(x + video.activeFirstColumn)} << video.pixelShift;
        const size_t at = static_cast<size_t>(c);
        if (!runs.empty() && runs.back().first + runs.back().length == at &&
            runs.back().column + runs.back().length == column)
            ++runs.back().length;
        else runs.push_back({at, column, 1});
    }
    return runs;
}

// An 8-bit page is copied straight from video memory: each byte is the colour ReadPixel would
// give; the part of a run past the end of memory stays 0, as ReadPixel's -1 would leave it.
void CopyPageRow(const VideoState& video, const std::vector<ColumnRun>& runs, int16_t y, char* row) {
    const size_t line = size_t{static_cast<uint16_t>(y + video.activeFirstLine)} * video.modeInfo.BytesPerScanLine;
    for (const ColumnRun& run : runs) {
        const size_t from = line + run.column;
        if (from >= video.memory.size()) continue;
        std::memcpy(row + run.first, video.memory.data() + from, std::min(run.length, video.memory.size() - from));
    }
}

// Pixels of the other depths keep ReadPixel's form, whose low byte the picture holds.
void ReadPageRow(const VideoState& video, float x1, int16_t y, int32_t width, char* row) {
    for (int32_t c = 0; c < width; ++c) {
        const int32_t colour = ReadPixel(video, PixelCoordinate(double(x1) + c), y);
        if (colour > 0) row[c] = static_cast<char>(colour);
    }
}

// Rows bottom-up, from y2 to y1, each padded with zeros; points off the screen read as colour 0.
void AppendRows(const Game& g, std::string& out, float x1, float y2, int32_t width, int32_t height) {
    const VideoState& video = g.video;
    const size_t rowSize = static_cast<size_t>(BmpRowSize(width));
    const size_t first = out.size();
    out.resize(first + rowSize * static_cast<size_t>(height), '\0');
    const std::vector<ColumnRun> runs = PageColumnRuns(video, x1, width);
    for (int32_t r = 0; r < height; ++r) {
        const int16_t y = PixelCoordinate(double(y2) - r);
        if (y < video.clipTop || y >= video.clipBottom) continue;
        char* row = out.data() + first + rowSize * static_cast<size_t>(r);
        if (video.bytesPerPixel == 1) CopyPageRow(video, runs, y, row);
        else ReadPageRow(video, x1, y, width, row);
    }
}

}  // namespace

// The depth is always 8: the game writes no other.
void WriteScreenshot(Game& g, std::string& fileName, float x1, float y1, float x2, float y2,
                     [[maybe_unused]] float bitsPerPixel, float& counter) {
    if (fileName.empty()) {
        fileName = "vyrex" + CounterDigits(counter) + ".BMP";
        counter = static_cast<float>(double(counter) + 1.0);
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Kept: the corners are inclusive, so the standard call gives 801 x 601, one column and row past the screen.
    const int32_t width = static_cast<int32_t>(std::floor(double(x2) - x1)) + 1;
    const int32_t height = static_cast<int32_t>(std::floor(double(y2) - y1)) + 1;
    std::string bytes = BmpHeaders8(width, height, g.video.colourTable);
    AppendRows(g, bytes, x1, y2, width, height);
    // Mended: built whole and swapped in, so a full disk leaves the old picture as it was; and
    // never over a FIFO or a device that has the picture's name.
    ReplaceFile(fileName, bytes, Reach::WorkingFolder);
    g.files.CloseAll();
}

}  // namespace vyrex
