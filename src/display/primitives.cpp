// Drawing primitives on the active page: dashed Bresenham lines, spans, page clears, pixel reads, glyphs.
#include "display/primitives.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "display/video_state.h"

namespace vyrex {

// Decided: the card's memory is one linear array here, so a pixel's offset is its place in that array
// and no window has to be moved to reach it; the page model and the clip rectangle are the
// card's, unchanged.

namespace {

constexpr int32_t kOutsideClip = -1;

struct Step {
    int32_t x, y;
};

bool InsideClip(const VideoState& video, int32_t x, int32_t y) {
    return x >= video.clipLeft && x < video.clipRight && y >= video.clipTop && y < video.clipBottom;
}

// Byte offset of (x, y) of the active page, with the card's 16-bit line and column sums.
uint32_t PixelOffset(const VideoState& video, int32_t x, int32_t y) {
    const auto line = static_cast<uint16_t>(y + video.activeFirstLine);
    const auto column = static_cast<uint16_t>(x + video.activeFirstColumn);
    return uint32_t{line} * video.modeInfo.BytesPerScanLine + (uint32_t{column} << video.pixelShift);
}

// Decided: a mode whose description claims more pixels than its memory holds writes nothing past it.
bool FitsInMemory(const VideoState& video, uint32_t offset, size_t bytes) {
    return offset <= video.memory.size() && bytes <= video.memory.size() - offset;
}

// Stores a packed pixel, little-endian, bytesPerPixel bytes.
void StorePixel(VideoState& video, uint32_t offset, int32_t packed) {
    const auto bytes = static_cast<size_t>(video.bytesPerPixel);
    if (!FitsInMemory(video, offset, bytes)) return;
    auto value = static_cast<uint32_t>(packed);
    for (size_t i = 0; i < bytes; ++i, value >>= 8) video.memory[offset + i] = static_cast<uint8_t>(value);
}

// Writes the current colour at (x, y) of the active page when it lies inside the clip.
void PlotPixel(VideoState& video, int32_t x, int32_t y) {
    if (InsideClip(video, x, y)) StorePixel(video, PixelOffset(video, x, y), video.currentColour);
}

uint32_t LoadPixel(const VideoState& video, uint32_t offset) {
    uint32_t value = 0;
    for (int i = video.bytesPerPixel - 1; i >= 0; --i) value = value << 8 | video.memory[offset + size_t(i)];
    return value;
}

}  // namespace

int32_t PackColour(const VideoState& video, int32_t colour) {
    const int32_t blue = colour & 0x1F;
    switch (video.depthCode) {
        case 1: return ((colour >> 16) & 0x1F) << 10 | ((colour >> 8) & 0x1F) << 5 | blue;
        case 2: return ((colour >> 16) & 0x1F) << 11 | ((colour >> 8) & 0x3F) << 5 | blue;
        default: return colour;
    }
}

namespace {

// The steps of a line by Bresenham's method: its count of pixels less one, and which way each goes.
struct LineSteps {
    int32_t major, minor;
    Step straight, diagonal;
};

LineSteps StepsOf(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // Mended: the old 16-bit sums held while the ends lay at most 16383 apart; in 32 bits every
    // pair of 16-bit ends gives the same steps those sums gave where they held.
    const int32_t dx = std::abs(int32_t{x2} - x1);
    const int32_t dy = std::abs(int32_t{y2} - y1);
    // dx = dy steps as y-major: dy + 1 diagonal pixels.
    const bool xMajor = dy < dx;
    LineSteps s{xMajor ? dx : dy, xMajor ? dy : dx, xMajor ? Step{1, 0} : Step{0, 1}, Step{1, 1}};
    if (x1 > x2) s.straight.x = -s.straight.x, s.diagonal.x = -s.diagonal.x;
    if (y1 > y2) s.straight.y = -s.straight.y, s.diagonal.y = -s.diagonal.y;
    return s;
}

// Whether, on a page of one byte a pixel, the part of the line's box inside the clip lies in memory
// and no 16-bit sum of PixelOffset wraps there: then each pixel's offset is a step's fixed sum from
// the last, wherever the line begins. Bresenham's pixels never leave the box of the line's ends.
bool OffsetsRunStraight(const VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (video.bytesPerPixel != 1 || video.pixelShift != 0) return false;
    const int32_t left = std::max<int32_t>(std::min(x1, x2), video.clipLeft);
    const int32_t right = std::min<int32_t>(std::max(x1, x2), video.clipRight - 1);
    const int32_t top = std::max<int32_t>(std::min(y1, y2), video.clipTop);
    const int32_t bottom = std::min<int32_t>(std::max(y1, y2), video.clipBottom - 1);
    if (left > right || top > bottom) return true;  // no pixel of it is drawn
    const int32_t firstColumn = left + video.activeFirstColumn, lastColumn = right + video.activeFirstColumn;
    const int32_t firstLine = top + video.activeFirstLine, lastLine = bottom + video.activeFirstLine;
    if (firstColumn < 0 || lastColumn > 0xFFFF || firstLine < 0 || lastLine > 0xFFFF) return false;
    const uint64_t last = uint64_t(uint32_t(lastLine)) * video.modeInfo.BytesPerScanLine + uint32_t(lastColumn);
    return last < video.memory.size();
}

// The pattern turns on every pixel, drawn or clipped: true when this pixel is drawn.
bool TurnPattern(uint16_t& pattern) {
    const bool drawn = (pattern & 0x8000) != 0;
    pattern = static_cast<uint16_t>(pattern << 1 | (drawn ? 1 : 0));
    return drawn;
}

// The steps of a line, first to last, that lie inside the clip; none when first > last.
struct StepRange {
    int64_t first, last;
};

// A line monotone on both axes crosses the clip in one run of steps. Along the major axis every step
// moves; after k steps the minor axis has moved floor((2 minor k + major) / (2 major)) times, which
// is what Bresenham's decision gives, so the run's ends follow from the clip's edges.
StepRange InsideSteps(const VideoState& video, const LineSteps& s, int16_t x1, int16_t y1) {
    const bool xMajor = s.straight.x != 0;
    auto within = [](int32_t start, int32_t sign, int32_t low, int32_t high) {
        return sign > 0 ? StepRange{low - start, high - start} : StepRange{start - high, start - low};
    };
    const StepRange along = xMajor ? within(x1, s.straight.x, video.clipLeft, video.clipRight - 1)
                                   : within(y1, s.straight.y, video.clipTop, video.clipBottom - 1);
    const StepRange moves = xMajor ? within(y1, s.diagonal.y, video.clipTop, video.clipBottom - 1)
                                   : within(x1, s.diagonal.x, video.clipLeft, video.clipRight - 1);
    const int64_t major = s.major, minor = s.minor;
    StepRange steps{std::max<int64_t>(0, along.first), std::min<int64_t>(major, along.last)};
    const int64_t fewest = std::max<int64_t>(0, moves.first), most = std::min<int64_t>(minor, moves.last);
    if (fewest > most) return {1, 0};
    // Both numerators are at least major and minor > 0 here: a division rounding up.
    auto stepsToMove = [&](int64_t times) { return (2 * major * times - major + 2 * minor - 1) / (2 * minor); };
    if (fewest > 0) steps.first = std::max(steps.first, stepsToMove(fewest));
    if (most < minor) steps.last = std::min(steps.last, stepsToMove(most + 1) - 1);
    return steps;
}

// The steps inside the clip with PlotEach's decisions and pattern, each pixel's offset carried
// along instead of sought.
void WriteAlong(VideoState& video, const LineSteps& s, int16_t x1, int16_t y1, uint16_t pattern) {
    const StepRange steps = InsideSteps(video, s, x1, y1);
    if (steps.first > steps.last) return;
    const int64_t major = s.major, minor = s.minor, first = steps.first;
    const int64_t moved = first > 0 ? (2 * minor * first + major) / (2 * major) : 0;
    const bool xMajor = s.straight.x != 0;
    const int64_t x = x1 + (xMajor ? s.straight.x * first : s.diagonal.x * moved);
    const int64_t y = y1 + (xMajor ? s.diagonal.y * moved : s.straight.y * first);
    pattern = std::rotl(pattern, static_cast<int>(first % 16));
    // In the machine's own width: every offset written lies inside the memory.
    const auto pitch = static_cast<ptrdiff_t>(video.modeInfo.BytesPerScanLine);
    const ptrdiff_t straight = s.straight.x + s.straight.y * pitch;
    const ptrdiff_t diagonal = s.diagonal.x + s.diagonal.y * pitch;
    const int32_t straightIncrement = 2 * s.minor;
    const int32_t diagonalIncrement = 2 * (s.minor - s.major);
    auto decision = static_cast<int32_t>(2 * minor * (first + 1) - major - 2 * major * moved);
    const auto colour = static_cast<uint8_t>(video.currentColour);
    uint8_t* memory = video.memory.data();
    auto offset = static_cast<ptrdiff_t>((y + video.activeFirstLine) * pitch + x + video.activeFirstColumn);
    auto run = [&](auto drawn) {
        for (auto count = static_cast<int32_t>(steps.last - first + 1); count > 0; --count) {
            if (drawn()) memory[offset] = colour;
            const bool level = decision < 0;
            offset += level ? straight : diagonal;
            decision += level ? straightIncrement : diagonalIncrement;
        }
    };
    // A solid line that keeps to each row for several pixels is filled a row's run at a time: the
    // straight steps before the next diagonal one follow from the decision, which rises by the
    // straight step's increment until it is no longer negative.
    if (pattern == 0xFFFF && (straight == 1 || straight == -1) && s.major >= 4 * s.minor) {
        for (auto count = static_cast<int32_t>(steps.last - first + 1); count > 0;) {
            const int32_t level = s.minor == 0 ? count
                                  : decision < 0 ? (-decision + straightIncrement - 1) / straightIncrement
                                                 : 0;
            const int32_t pixels = std::min(count, level + 1);
            std::memset(memory + (straight > 0 ? offset : offset - (pixels - 1)), colour, static_cast<size_t>(pixels));
            count -= pixels;
            offset += straight * (pixels - 1) + diagonal;
            decision += straightIncrement * (pixels - 1) + diagonalIncrement;
        }
        return;
    }
    // A solid line, nearly every line of a frame, draws every pixel whatever the pattern's turn.
    if (pattern == 0xFFFF) run([] { return true; });
    else run([&] { return TurnPattern(pattern); });
}

void PlotEach(VideoState& video, const LineSteps& s, int16_t x1, int16_t y1, uint16_t pattern) {
    const int32_t straightIncrement = 2 * s.minor;
    const int32_t diagonalIncrement = 2 * (s.minor - s.major);
    int32_t decision = 2 * s.minor - s.major;
    int32_t x = x1, y = y1;
    for (int32_t count = s.major + 1; count > 0; --count) {
        if (TurnPattern(pattern)) PlotPixel(video, x, y);
        const Step& step = decision < 0 ? s.straight : s.diagonal;
        decision += decision < 0 ? straightIncrement : diagonalIncrement;
        x += step.x;
        y += step.y;
    }
}

}  // namespace

// Dashed lines by Bresenham's method, clipped pixel by pixel.
void DrawLine(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t colour, int16_t style) {
    video.currentColour = PackColour(video, colour);
    const auto pattern = static_cast<uint16_t>(style);
    const LineSteps steps = StepsOf(x1, y1, x2, y2);
    if (OffsetsRunStraight(video, x1, y1, x2, y2)) WriteAlong(video, steps, x1, y1, pattern);
    else PlotEach(video, steps, x1, y1, pattern);
}

void FillSpan(VideoState& video, int16_t y, int16_t x1, int16_t x2, int32_t colour) {
    int32_t left = x1, right = x2;
    if (left >= right) std::swap(left, right);
    if (right >= video.clipRight) right = video.clipRight - 1;
    if (left < video.clipLeft) left = video.clipLeft;
    if (right < video.clipLeft || left >= video.clipRight || y < video.clipTop || y >= video.clipBottom) return;
    const int32_t count = right - left + 1;
    video.currentColour = PackColour(video, colour);
    const uint32_t offset = PixelOffset(video, left, y);
    const auto bytesPerPixel = static_cast<size_t>(video.bytesPerPixel);
    // One row of the linear memory is contiguous, so no window edge splits the run.
    if (!FitsInMemory(video, offset, size_t(count) * bytesPerPixel)) return;
    if (bytesPerPixel == 1) {
        std::fill_n(video.memory.begin() + offset, count, static_cast<uint8_t>(video.currentColour));
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        StorePixel(video, offset + uint32_t(i) * uint32_t(bytesPerPixel), video.currentColour);
}

void ClearPage(VideoState& video, int32_t colour) {
    // One row more than the page has: the clip makes the last call draw nothing.
    const int32_t rows = video.modeInfo.YResolution;
    const auto width = static_cast<int16_t>(video.modeInfo.XResolution);
    for (int32_t y = 0; y <= rows; ++y) FillSpan(video, static_cast<int16_t>(y), 0, width, colour);
}

// Reads a pixel of the active page back in the form DrawLine takes.
int32_t ReadPixel(const VideoState& video, int16_t x, int16_t y) {
    if (!InsideClip(video, x, y)) return kOutsideClip;
    const uint32_t offset = PixelOffset(video, x, y);
    if (!FitsInMemory(video, offset, size_t(video.bytesPerPixel))) return kOutsideClip;
    const uint32_t pixel = LoadPixel(video, offset);
    switch (video.depthCode) {
        case 1: return int32_t((pixel >> 10 & 0x1F) << 16 | (pixel >> 5 & 0x1F) << 8 | (pixel & 0x1F));
        case 2: return int32_t((pixel >> 11 & 0x1F) << 16 | (pixel >> 5 & 0x3F) << 8 | (pixel & 0x1F));
        case 3:
            // Kept: as stored, a value with its top bit set reads back negative, like a pixel outside.
            return static_cast<int32_t>(pixel);
        default: return int32_t(pixel & 0xFF);
    }
}

void PaintGlyph(VideoState& video, const uint8_t* glyph, int32_t left, int32_t top, int32_t foreground,
                int32_t background) {
    for (int32_t row = 0; row < video.charHeight; ++row) {
        const uint8_t bits = glyph[row];
        for (int32_t column = 0; column < video.charWidth; ++column) {
            const int32_t colour = (bits & (0x80 >> column)) ? foreground : background;
            if (colour < 0) continue;
            video.currentColour = colour;
            PlotPixel(video, left + column, top + row);
        }
    }
}

}  // namespace vyrex
