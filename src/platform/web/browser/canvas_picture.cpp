// The picture on the page's canvas, whoever drew it: kept, and made at the box's own pixels where the sharp scaling fits.
#include "platform/web/browser/canvas_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/shown_colours.h"
#include "platform/web/browser/canvas_drawing.h"

namespace vyrex {

void CanvasPicture::Show(const FrameView& picture) {
    Keep(picture);
    Draw(true);
}

// The picture copied, each row marked where it differs from the last one's.
void CanvasPicture::Keep(const FrameView& picture) {
    const size_t width = picture.pixels ? static_cast<size_t>(std::max(picture.width, 0)) : 0;
    const size_t height = picture.pixels ? static_cast<size_t>(std::max(picture.height, 0)) : 0;
    const bool sameSize = kept_.width == picture.width && kept_.height == picture.height &&
                          kept_.pixels.size() == width * height;
    kept_.width = picture.width;
    kept_.height = picture.height;
    kept_.colours = picture.colours ? *picture.colours : ColourTable{};
    kept_.pixels.resize(width * height);
    kept_.changed.assign(height, !sameSize);
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = kept_.pixels.data() + y * width;
        const uint8_t* from = picture.pixels + static_cast<ptrdiff_t>(y) * picture.bytesPerScanLine;
        if (sameSize && std::memcmp(row, from, width) == 0) continue;
        kept_.changed[y] = true;
        std::memcpy(row, from, width);
    }
}

// The page's box down to half the picture's size gets the picture made at its own pixels here,
// which costs the browser a copy instead of a scaling of the whole multiple; of a new picture
// only the rows that changed are made again and copied.
void CanvasPicture::Draw(bool rowsMarked) {
    const FrameView page = kept_.view();
    if (!page.pixels) return;
    const std::optional<CanvasBox> box = CanvasBoxFor(page.width, page.height);
    if (box && SharpScaler::Fits(page.width, page.height, box->width, box->height)) {
        const auto colours = ShownColours(kept_.colours, PixelLayout::RgbaBytes);
        // The canvas may have been given another picture since, or been sized afresh.
        const bool onlyChanged = rowsMarked && CanvasHoldsScaled();
        const SharpScaler::Rows made =
            scaler_.Scale(page, colours.data(), box->width, box->height, onlyChanged ? &kept_.changed : nullptr, scaled_);
        if (made.first < made.end) DrawScaledOnCanvas(scaled_, *box, page.width, page.height, made.first, made.end);
        return;
    }
    ShownPixels(page, PixelLayout::RgbaBytes, rgba_);
    DrawOnCanvas(rgba_, page.width, page.height);
}

const uint32_t* CanvasPicture::Rgba() {
    ShownPixels(kept_.view(), PixelLayout::RgbaBytes, rgba_);
    return rgba_.data();
}

}  // namespace vyrex
