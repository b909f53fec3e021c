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

// Each byte of the two colours blended, b's share weight in 256ths, rounded to nearest; without
// a branch, so a row of them goes as fast as the machine's vector units take it.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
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
    row.spans.clear();
    // A wire-frame row is mostly its background: that fills the row, and only the output pixels
    // that reach a game pixel of another colour are blended.
    const uint8_t* indexes = page.pixels + static_cast<ptrdiff_t>(y) * page.bytesPerScanLine;
    const uint8_t background = indexes[0];
    row.background = colours[background];
    std::fill(row.pixels.begin(), row.pixels.end(), row.background);
    const uint64_t eightBackgrounds = background * 0x0101010101010101ull;
    int made = 0;  // the output pixels before this are made: neighbours share some
    for (int x = 0; x < width_; ++x) {
        uint64_t eight = 0;
        if (x % 8 == 0 && x + 8 <= width_ && (std::memcpy(&eight, indexes + x, 8), eight == eightBackgrounds)) {
            x += 7;
            continue;
        }
        if (indexes[x] == background) continue;
        const Reach& reach = reaches_[static_cast<size_t>(x)];
        if (!row.spans.empty() && row.spans.back().end >= reach.first) row.spans.back().end = reach.end;
        else row.spans.push_back(reach);
        for (int o = std::max(reach.first, made); o < reach.end; ++o) {
            const Tap& tap = columns_[static_cast<size_t>(o)];
            row.pixels[static_cast<size_t>(o)] = Blend(colours[indexes[tap.a]], colours[indexes[tap.b]], tap.weight);
        }
        made = std::max(made, reach.end);
    }
    return row;
}

// Two rows of one background differ only within their spans, so only those are blended.
void SharpScaler::BlendRows(const Across& first, const Across& next, uint32_t weight, uint32_t* line) const {
    const size_t across = static_cast<size_t>(outWidth_);
    std::memcpy(line, first.pixels.data(), across * sizeof *line);
    auto blend = [&](int from, int end) {
        for (int x = from; x < end; ++x) line[x] = Blend(first.pixels[static_cast<size_t>(x)], next.pixels[static_cast<size_t>(x)], weight);
    };
    if (first.background != next.background) {
        blend(0, outWidth_);
        return;
    }
    for (const Reach& span : first.spans) blend(span.first, span.end);
    for (const Reach& span : next.spans) blend(span.first, span.end);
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
    for (int o = 0; o < outWidth_; ++o) {
        const Tap& tap = columns_[static_cast<size_t>(o)];
        for (const int x : {tap.a, tap.b}) {
            Reach& reach = reaches_[static_cast<size_t>(x)];
            reach.first = std::min(reach.first, o);
            reach.end = std::max(reach.end, o + 1);
        }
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
        const Across& first = Row(page, colours, tap.a);
        if (tap.weight == 0) std::memcpy(line, first.pixels.data(), across * sizeof *line);
        else BlendRows(first, Row(page, colours, tap.b), tap.weight, line);
    }
    return made.first < made.end ? made : Rows{};
}

}  // namespace vyrex
