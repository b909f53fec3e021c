// The picture on the page's canvas, whoever drew it: kept, and made at the box's own pixels where the sharp scaling fits.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/video_hardware.h"
#include "platform/web/sharp_scaling.h"

namespace vyrex {

// The page has one canvas, which the game's frames and a recording's player both draw on: one
// kept picture for it, so a new picture is made again only where it differs from the one on show,
// and the box's changes and the tests' reading back always take the picture on show.
class CanvasPicture {
public:
    // A copy of picture kept, each row marked where it differs from the last, and put on the canvas.
    void Show(const FrameView& picture);
    // The picture kept, drawn again whole, as the page's box changed.
    void Redraw() { Draw(false); }
    // The picture kept at its own size, its bytes red, green, blue and opaque, row after row.
    const uint32_t* Rgba();

private:
    void Keep(const FrameView& picture);
    // The page's box down to half the picture's size gets the picture made at its own pixels here.
    void Draw(bool rowsMarked);

    struct Kept {
        std::vector<uint8_t> pixels;
        std::vector<bool> changed;  // each row, against the picture before
        int width = 0, height = 0;
        ColourTable colours{};
        FrameView view() const { return {pixels.empty() ? nullptr : pixels.data(), width, height, width, &colours}; }
    } kept_;
    SharpScaler scaler_;
    std::vector<uint32_t> rgba_, scaled_;
};

}  // namespace vyrex
