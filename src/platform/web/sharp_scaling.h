// The window's sharp scaling done on the CPU for the page: nearest up to a whole multiple, then one linear step down, straight from a page's colour indexes.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"

namespace vyrex {

// Without a graphics card the browser's compositor spends most of a page's time scaling a large
// canvas; a picture made at the display's own pixels is only copied. Every game pixel becomes the
// same whole block, the smallest multiple at least as large as the output, and each output pixel
// is the linear blend of the two blocks either side of its centre on each axis, so a one-pixel
// line is at most two output pixels wide.
class SharpScaler {
public:
    // Whether width x height goes to outWidth x outHeight this way: anything down to half its size;
    // below that one linear step would fall between a line's pixels.
    static bool Fits(int width, int height, int outWidth, int outHeight);

    // Output rows first up to end; none when first == end.
    struct Rows {
        int first = 0, end = 0;
    };

    // The page through the shown colours (256 words as the canvas takes them) into out, outWidth x
    // outHeight pixels row after row; only where Fits. Where out holds what the last call made of
    // a page of the same size in the same colours, only the output rows that take a row marked in
    // changed (one mark a page row) are made again; without changed, every row. Returns the rows made.
    Rows Scale(const FrameView& page, const uint32_t* colours, int outWidth, int outHeight,
               const std::vector<bool>* changed, std::vector<uint32_t>& out);

private:
    // An output pixel on one axis: the picture's pixels either side and b's share in 256ths; b is a
    // or the pixel after it.
    struct Tap {
        int a = 0, b = 0;
        uint32_t weight = 0;
    };
    // Output pixels first up to end, on one axis.
    struct Reach {
        int first = 0, end = 0;
    };
    // A picture row scaled across.
    struct Across {
        int row = -1;
        std::vector<uint32_t> pixels;
    };
    static std::vector<Tap> Taps(int size, int outputs, int multiple);
    void Fit(int width, int height, int outWidth, int outHeight);
    const Across& Row(const FrameView& page, const uint32_t* colours, int y);
    void BlendRows(const FrameView& page, const uint32_t* colours, const Tap& tap, uint32_t* line);

    int width_ = 0, height_ = 0, outWidth_ = 0, outHeight_ = 0;
    std::vector<Tap> columns_, rows_;
    std::array<uint32_t, 256> colours_{};
    // Across, for each picture pixel x: the output pixels that take it, and those whose a is the
    // pixel before x and b is x; the first output pixel whose a is x or later (outWidth after the last).
    std::vector<Reach> reaches_, edges_;
    std::vector<int> starts_;
    std::vector<Reach> spans_;  // where the two rows an output row blends differ, across
    // The two picture rows last scaled across, which the output rows take in order.
    Across across_[2];
    int older_ = 0;
};

}  // namespace vyrex
