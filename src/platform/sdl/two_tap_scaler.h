// The scaling modes done on the CPU: every output pixel blends at most two page pixels on each axis,
// with the weights the renderer's nearest and linear passes would have used.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/picture_fit.h"

namespace vyrex {

// One output pixel along an axis: the two source pixels it blends, and the second's weight in 256ths.
struct Tap {
    int first = 0, second = 0;
    uint32_t weight = 0;
    bool operator==(const Tap&) const = default;
};

// The taps of an axis of `source` pixels drawn `output` pixels long, by way of a stage of
// source x multiple pixels made by nearest-neighbour: linear sampling of that stage at each
// output pixel's centre where smooth, its nearest stage pixel otherwise, as a GPU samples with
// its edges clamped.
std::vector<Tap> AxisTaps(int source, int multiple, int output, bool smooth);

// Blends two 0xAARRGGBB pixels, the second weighing weight / 256.
inline uint32_t BlendPixels(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8;
    const uint32_t ag = (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * weight + 0x800080u) >> 8;
    return (rb & 0xFF00FFu) | ((ag & 0xFF00FFu) << 8);
}

class TwoTapScaler {
public:
    // Draws the picture of width x height as the plan scales it into out, plan.target's size, with
    // rows pitch pixels apart; the taps are worked out again only when the sizes change.
    void Scale(const uint32_t* picture, int width, int height, const PicturePlan& plan, uint32_t* out, int pitch);

private:
    void Prepare(int width, int height, const PicturePlan& plan);
    void DrawRow(const uint32_t* picture, int row, uint32_t* to) const;
    const uint32_t* Line(const uint32_t* picture, int row);

    int width_ = 0, height_ = 0;
    PicturePlan plan_;
    std::vector<Tap> columns_, rows_;
    bool identity_ = false;  // every column is its page column
    std::vector<int> firsts_;  // each column's first pixel
    std::vector<size_t> blended_;  // the columns that blend two
    // The last two page rows drawn out to the output's width, and where: an output row or a scratch line.
    struct DrawnLine {
        int row = -1;
        const uint32_t* at = nullptr;
    };
    DrawnLine lines_[2];
    std::vector<uint32_t> scratch_[2];
    int lastLine_ = 0;
};

}  // namespace vyrex
