// The window's sharp scaling done on the CPU for the page: nearest up to a whole multiple, then one linear step down, straight from a page's colour indexes.
#include "platform/web/sharp_scaling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace vyrex {

namespace {

int Multiple(int width, int height, int outWidth, int outHeight) {
    return std::max({1, (outWidth + width - 1) / width, (outHeight + height - 1) / height});
}

// Each byte of the two colours blended, b's share weight in 256ths, rounded to nearest; without
// a branch, so a row of them goes as fast as the machine's vector units take it.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t evens = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + 0x00800080u) >> 8;
    const uint32_t odds = ((a >> 8 & 0x00FF00FFu) * keep + (b >> 8 & 0x00FF00FFu) * weight + 0x00800080u);
    return (evens & 0x00FF00FFu) | (odds & 0xFF00FF00u);
}

// Pixels from up to end of line blended with next's, next's share weight; the two never overlap,
// which lets the compiler take several pixels at a time.
void BlendInto(uint32_t* __restrict line, const uint32_t* __restrict next, int from, int end, uint32_t weight) {
    for (int x = from; x < end; ++x) line[x] = Blend(line[x], next[x], weight);
}

uint64_t Eight(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The end of the run of pixels of row[x]'s colour.
int RunEnd(const uint8_t* row, int x, int width) {
    const uint8_t value = row[x];
    for (++x; x < width && x % 8 != 0; ++x)
        if (row[x] != value) return x;
    const uint64_t eight = value * 0x0101010101010101ull;
    for (; x + 8 <= width; x += 8) {
        const uint64_t differ = Eight(row + x) ^ eight;
        if (differ != 0) return x + std::countr_zero(differ) / 8;
    }
    while (x < width && row[x] == value) ++x;
    return x;
}

}  // namespace

bool SharpScaler::Fits(int width, int height, int outWidth, int outHeight) {
    return width > 0 && height > 0 && outWidth > 0 && outHeight > 0 && 2 * outWidth >= width &&
           2 * outHeight >= height;
}

// Decided: the page's sharp picture is made here at the box's pixels, not scaled by the browser.
// The centre of output pixel d lies at p in the multiple's blocks; the blocks at floor(p) and
// the next are blended by p's fraction, and where both belong to one game pixel it is that pixel.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int size, int outputs, int multiple) {
    const int blocks = size * multiple;
    std::vector<Tap> taps(static_cast<size_t>(outputs));
    for (int d = 0; d < outputs; ++d) {
        const double p = (d + 0.5) * blocks / outputs - 0.5;
        const double i = std::floor(p);
        const int first = std::clamp(static_cast<int>(i), 0, blocks - 1);
        const int next = std::clamp(static_cast<int>(i) + 1, 0, blocks - 1);
        Tap& tap = taps[static_cast<size_t>(d)];
        tap.a = first / multiple;
        tap.b = next / multiple;
        tap.weight = tap.b > tap.a ? static_cast<uint32_t>(std::lround((p - i) * 256)) : 0;
        if (tap.weight >= 256) tap = {tap.b, tap.b, 0};
        if (tap.weight == 0) tap.b = tap.a;
    }
    return taps;
}

const SharpScaler::Across& SharpScaler::Row(const FrameView& page, const uint32_t* colours, int y) {
    for (int slot = 0; slot < 2; ++slot) {
        if (across_[slot].row != y) continue;
        older_ = 1 - slot;
        return across_[slot];
    }
    // The row asked for just before is kept: an output row blends it with this one.
    const int slot = older_;
    older_ = 1 - slot;
    Across& row = across_[slot];
    row.row = y;
    row.pixels.resize(static_cast<size_t>(outWidth_));
    // A wire-frame row is long runs of one colour: each fills its output pixels, and only those
    // that straddle a change of colour are blended.
    const uint8_t* indexes = page.pixels + static_cast<ptrdiff_t>(y) * page.bytesPerScanLine;
    uint32_t* pixels = row.pixels.data();
    for (int x = 0; x < width_;) {
        const int end = RunEnd(indexes, x, width_);
        const uint32_t colour = colours[indexes[x]];
        std::fill(pixels + starts_[static_cast<size_t>(x)], pixels + starts_[static_cast<size_t>(end)], colour);
        if (end < width_) {
            const Reach& edge = edges_[static_cast<size_t>(end)];
            const uint32_t next = colours[indexes[end]];
            for (int o = edge.first; o < edge.end; ++o)
                pixels[o] = Blend(colour, next, columns_[static_cast<size_t>(o)].weight);
        }
        x = end;
    }
    return row;
}

// Where two picture rows hold the same indexes their rows across are the same, and so is any
// blend of them: only the output pixels that take the eight pixels about a difference are blended.
void SharpScaler::BlendRows(const FrameView& page, const uint32_t* colours, const Tap& tap, uint32_t* line) {
    const uint8_t* upper = page.pixels + static_cast<ptrdiff_t>(tap.a) * page.bytesPerScanLine;
    const uint8_t* lower = page.pixels + static_cast<ptrdiff_t>(tap.b) * page.bytesPerScanLine;
    spans_.clear();
    for (int x = 0; x < width_; x += 8) {
        const int end = std::min(x + 8, width_);
        const size_t bytes = static_cast<size_t>(end - x);
        if (bytes == 8 ? Eight(upper + x) == Eight(lower + x) : std::memcmp(upper + x, lower + x, bytes) == 0) continue;
        // A picture shrunk gives some pixels no output pixel at all: their reach is empty.
        Reach reach{outWidth_, 0};
        for (int i = x; i < end; ++i) {
            reach.first = std::min(reach.first, reaches_[static_cast<size_t>(i)].first);
            reach.end = std::max(reach.end, reaches_[static_cast<size_t>(i)].end);
        }
        if (reach.first >= reach.end) continue;
        if (spans_.empty() || spans_.back().end < reach.first) spans_.push_back(reach);
        else spans_.back().end = std::max(spans_.back().end, reach.end);
    }
    const Across& first = Row(page, colours, tap.a);
    std::memcpy(line, first.pixels.data(), static_cast<size_t>(outWidth_) * sizeof *line);
    if (spans_.empty()) return;
    const uint32_t* next = Row(page, colours, tap.b).pixels.data();
    for (const Reach& span : spans_) BlendInto(line, next, span.first, span.end, tap.weight);
}

void SharpScaler::Fit(int width, int height, int outWidth, int outHeight) {
    width_ = width;
    height_ = height;
    outWidth_ = outWidth;
    outHeight_ = outHeight;
    const int multiple = Multiple(width_, height_, outWidth_, outHeight_);
    columns_ = Taps(width_, outWidth_, multiple);
    rows_ = Taps(height_, outHeight_, multiple);
    reaches_.assign(static_cast<size_t>(width_), Reach{outWidth_, 0});
    edges_.assign(static_cast<size_t>(width_), Reach{outWidth_, 0});
    starts_.assign(static_cast<size_t>(width_) + 1, outWidth_);
    int started = 0;  // the pixels before this have their first output pixel
    for (int o = 0; o < outWidth_; ++o) {
        const Tap& tap = columns_[static_cast<size_t>(o)];
        while (started <= tap.a) starts_[static_cast<size_t>(started++)] = o;
        for (const int x : {tap.a, tap.b}) {
            Reach& reach = reaches_[static_cast<size_t>(x)];
            reach.first = std::min(reach.first, o);
            reach.end = std::max(reach.end, o + 1);
        }
        if (tap.b == tap.a) continue;
        Reach& edge = edges_[static_cast<size_t>(tap.b)];
        edge.first = std::min(edge.first, o);
        edge.end = std::max(edge.end, o + 1);
    }
}

SharpScaler::Rows SharpScaler::Scale(const FrameView& page, const uint32_t* colours, int outWidth, int outHeight,
                                     const std::vector<bool>* changed, std::vector<uint32_t>& out) {
    const size_t across = static_cast<size_t>(outWidth);
    const bool same = page.width == width_ && page.height == height_ && outWidth == outWidth_ &&
                      outHeight == outHeight_ && out.size() == across * static_cast<size_t>(outHeight) &&
                      std::equal(colours, colours + 256, colours_.begin());
    if (!same) {
        Fit(page.width, page.height, outWidth, outHeight);
        std::copy(colours, colours + 256, colours_.begin());
        out.resize(across * static_cast<size_t>(outHeight_));
    }
    const bool everything = !same || !changed || changed->size() != static_cast<size_t>(height_);
    across_[0].row = across_[1].row = -1;
    Rows made{outHeight_, 0};
    for (int y = 0; y < outHeight_; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        if (!everything && !(*changed)[static_cast<size_t>(tap.a)] && !(*changed)[static_cast<size_t>(tap.b)]) continue;
        made.first = std::min(made.first, y);
        made.end = y + 1;
        uint32_t* line = out.data() + static_cast<size_t>(y) * across;
        if (tap.weight == 0) std::memcpy(line, Row(page, colours, tap.a).pixels.data(), across * sizeof *line);
        else BlendRows(page, colours, tap, line);
    }
    return made.first < made.end ? made : Rows{};
}

}  // namespace vyrex
