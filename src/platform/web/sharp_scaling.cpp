// The window's sharp scaling done on the CPU for the page: nearest up to a whole multiple, then one linear step down, straight from a page's colour indexes.
#include "platform/web/sharp_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace vyrex {

namespace {

int Multiple(int width, int height, int outWidth, int outHeight) {
    return std::max({1, (outWidth + width - 1) / width, (outHeight + height - 1) / height});
}

// Each byte of the two colours blended, b's share weight in 256ths, rounded to nearest.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
    if (a == b || weight == 0) return a;
    const uint32_t keep = 256 - weight;
    const uint32_t evens = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + 0x00800080u) >> 8;
    const uint32_t odds = ((a >> 8 & 0x00FF00FFu) * keep + (b >> 8 & 0x00FF00FFu) * weight + 0x00800080u);
    return (evens & 0x00FF00FFu) | (odds & 0xFF00FF00u);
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

const uint32_t* SharpScaler::Row(const FrameView& page, const uint32_t* colours, int y) {
    for (int slot = 0; slot < 2; ++slot) {
        if (acrossRow_[slot] != y) continue;
        older_ = 1 - slot;
        return across_[slot].data();
    }
    // The row asked for just before is kept: an output row blends it with this one.
    const int slot = older_;
    older_ = 1 - slot;
    acrossRow_[slot] = y;
    std::vector<uint32_t>& row = across_[slot];
    row.resize(static_cast<size_t>(outWidth_));
    const uint8_t* indexes = page.pixels + static_cast<ptrdiff_t>(y) * page.bytesPerScanLine;
    for (size_t x = 0; x < row.size(); ++x) {
        const Tap& tap = columns_[x];
        row[x] = Blend(colours[indexes[tap.a]], colours[indexes[tap.b]], tap.weight);
    }
    return row.data();
}

void SharpScaler::Scale(const FrameView& page, const uint32_t* colours, int outWidth, int outHeight,
                        std::vector<uint32_t>& out) {
    if (page.width != width_ || page.height != height_ || outWidth != outWidth_ || outHeight != outHeight_) {
        width_ = page.width;
        height_ = page.height;
        outWidth_ = outWidth;
        outHeight_ = outHeight;
        const int multiple = Multiple(width_, height_, outWidth_, outHeight_);
        columns_ = Taps(width_, outWidth_, multiple);
        rows_ = Taps(height_, outHeight_, multiple);
    }
    acrossRow_[0] = acrossRow_[1] = -1;
    const size_t across = static_cast<size_t>(outWidth_);
    out.resize(across * static_cast<size_t>(outHeight_));
    for (int y = 0; y < outHeight_; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        uint32_t* line = out.data() + static_cast<size_t>(y) * across;
        const uint32_t* first = Row(page, colours, tap.a);
        if (tap.weight == 0) {
            std::memcpy(line, first, across * sizeof *line);
            continue;
        }
        const uint32_t* next = Row(page, colours, tap.b);
        for (size_t x = 0; x < across; ++x) line[x] = Blend(first[x], next[x], tap.weight);
    }
}

}  // namespace vyrex
