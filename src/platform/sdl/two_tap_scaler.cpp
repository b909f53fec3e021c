// The scaling modes done on the CPU: every output pixel blends at most two page pixels on each axis,
// with the weights the renderer's nearest and linear passes would have used.
#include "platform/sdl/two_tap_scaler.h"

#include <algorithm>
#include <cstring>

namespace vyrex {

namespace {

Tap OnePixel(int64_t stagePixel, int multiple) {
    const int pixel = static_cast<int>(stagePixel / multiple);
    return {pixel, pixel, 0};
}

}  // namespace

std::vector<Tap> AxisTaps(int source, int multiple, int output, bool smooth) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(0, output)));
    if (source <= 0 || multiple <= 0 || output <= 0) return taps;
    const int64_t stage = static_cast<int64_t>(source) * multiple;
    // Positions in stage pixels times twice the output's length, so every one is a whole number.
    const int64_t unit = 2 * static_cast<int64_t>(output);
    for (int x = 0; x < output; ++x) {
        const int64_t centre = (2 * static_cast<int64_t>(x) + 1) * stage;
        Tap& tap = taps[static_cast<size_t>(x)];
        if (!smooth) {
            // Decided: a centre exactly on the edge between two pixels takes the second, as
            // sampling by floor does; Mesa's GL took either, as its float rounding fell.
            tap = OnePixel(std::min(centre / unit, stage - 1), multiple);
            continue;
        }
        // Linear sampling blends the two stage pixels whose centres lie either side.
        const int64_t at = centre - output;
        if (at < 0) {
            tap = OnePixel(0, multiple);
            continue;
        }
        const int64_t left = std::min(at / unit, stage - 1), right = std::min(left + 1, stage - 1);
        // The weight to the nearest 256th, as the GPU's eight-bit filtering has it.
        tap = {static_cast<int>(left / multiple), static_cast<int>(right / multiple),
               static_cast<uint32_t>(((at % unit) * 512 + unit) / (2 * unit))};
        if (tap.first == tap.second) tap.weight = 0;
    }
    return taps;
}

void TwoTapScaler::Prepare(int width, int height, const PicturePlan& plan) {
    if (width == width_ && height == height_ && plan == plan_) return;
    width_ = width;
    height_ = height;
    plan_ = plan;
    columns_ = AxisTaps(width, plan.stageMultiple, plan.target.w, plan.smooth);
    rows_ = AxisTaps(height, plan.stageMultiple, plan.target.h, plan.smooth);
    for (auto& line : scratch_) line.assign(static_cast<size_t>(plan.target.w), 0);
    identity_ = plan.target.w == width && !plan.smooth;
    firsts_.clear();
    blended_.clear();
    for (size_t x = 0; x < columns_.size(); ++x) {
        firsts_.push_back(columns_[x].first);
        if (columns_[x].weight != 0) blended_.push_back(x);
    }
}

// Page row `row` drawn out to the output's width into `to`.
void TwoTapScaler::DrawRow(const uint32_t* picture, int row, uint32_t* to) const {
    const uint32_t* source = picture + static_cast<size_t>(row) * static_cast<size_t>(width_);
    if (identity_) {
        std::memcpy(to, source, columns_.size() * sizeof(uint32_t));
        return;
    }
    // Every column its first pixel, then the few that blend two: no branch in the long pass.
    const int* first = firsts_.data();
    for (size_t x = 0; x < firsts_.size(); ++x) to[x] = source[first[x]];
    for (const size_t x : blended_) {
        const Tap& c = columns_[x];
        const uint32_t b = source[c.second];
        if (to[x] != b) to[x] = BlendPixels(to[x], b, c.weight);
    }
}

// Page row `row` drawn out, where it already is or else into a line of our own; the line handed
// out last is kept, since the caller may still be reading it.
const uint32_t* TwoTapScaler::Line(const uint32_t* picture, int row) {
    for (int i = 0; i < 2; ++i)
        if (lines_[i].row == row) {
            lastLine_ = i;
            return lines_[i].at;
        }
    const int i = 1 - lastLine_;
    lastLine_ = i;
    DrawRow(picture, row, scratch_[i].data());
    lines_[i] = {row, scratch_[i].data()};
    return lines_[i].at;
}

void TwoTapScaler::Scale(const uint32_t* picture, int width, int height, const PicturePlan& plan, uint32_t* out,
                         int pitch) {
    Prepare(width, height, plan);
    lines_[0] = lines_[1] = {};
    const size_t w = columns_.size();
    for (size_t y = 0; y < rows_.size(); ++y) {
        const Tap& r = rows_[y];
        uint32_t* to = out + y * static_cast<size_t>(pitch);
        if (r.weight != 0) {
            const uint32_t* upper = Line(picture, r.first);
            const uint32_t* lower = Line(picture, r.second);
            for (size_t x = 0; x < w; ++x)
                to[x] = upper[x] == lower[x] ? upper[x] : BlendPixels(upper[x], lower[x], r.weight);
            continue;
        }
        // An unblended row goes straight to the output, where the next row of the same page row
        // copies it from.
        const int i = lines_[0].row == r.first ? 0 : lines_[1].row == r.first ? 1 : -1;
        if (i >= 0) {
            std::memcpy(to, lines_[i].at, w * sizeof(uint32_t));
            lastLine_ = i;
            continue;
        }
        DrawRow(picture, r.first, to);
        lastLine_ = 1 - lastLine_;
        lines_[lastLine_] = {r.first, to};
    }
}

}  // namespace vyrex
