// Where the 4:3 picture lands in the window, and how it is scaled there in each scaling mode.
#include "platform/sdl/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace vyrex {

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

PicturePlan Sharp(const PixelRect& fit, int pictureW, int pictureH) {
    // Mended: smoothing up from a smaller whole multiple blurred every line. Every page pixel now
    // becomes the same whole block first, and the one smoothing step only ever shrinks: a
    // one-pixel line stays at most two output pixels wide at any size.
    const int multiple = std::max({1, CeilDiv(fit.w, pictureW), CeilDiv(fit.h, pictureH)});
    const bool exact = multiple * pictureW == fit.w && multiple * pictureH == fit.h;
    return {fit, multiple, !exact};
}

PicturePlan Integer(int outputW, int outputH, const PixelRect& fit, int pictureW, int pictureH) {
    const int multiple = std::min(outputW / pictureW, outputH / pictureH);
    // Decided: a window too small for even one whole picture shows it shrunk, as sharp does.
    if (multiple < 1) return {fit, 1, true};
    const int w = multiple * pictureW, h = multiple * pictureH;
    return {{(outputW - w) / 2, (outputH - h) / 2, w, h}, 1, false};
}

}  // namespace

PixelRect FitPicture(int outputW, int outputH, int pictureW, int pictureH) {
    PixelRect r;
    if (outputW <= 0 || outputH <= 0 || pictureW <= 0 || pictureH <= 0) return r;
    // Compare the aspects in integers so a window of exactly 4:3 gets no bar of rounding.
    const int64_t wide = static_cast<int64_t>(outputW) * pictureH;
    const int64_t tall = static_cast<int64_t>(outputH) * pictureW;
    if (wide > tall) {
        r.h = outputH;
        r.w = static_cast<int>((static_cast<int64_t>(outputH) * pictureW + pictureH / 2) / pictureH);
    } else {
        r.w = outputW;
        r.h = static_cast<int>((static_cast<int64_t>(outputW) * pictureH + pictureW / 2) / pictureW);
    }
    r.w = std::clamp(r.w, 1, outputW);
    r.h = std::clamp(r.h, 1, outputH);
    r.x = (outputW - r.w) / 2;
    r.y = (outputH - r.h) / 2;
    return r;
}

PicturePlan PlanPicture(Scaling scaling, int outputW, int outputH, int pictureW, int pictureH) {
    const PixelRect fit = FitPicture(outputW, outputH, pictureW, pictureH);
    if (fit.w == 0 || fit.h == 0) return {fit, 1, false};
    switch (scaling) {
        case Scaling::Sharp: return Sharp(fit, pictureW, pictureH);
        case Scaling::Integer: return Integer(outputW, outputH, fit, pictureW, pictureH);
        case Scaling::Nearest: break;
    }
    return {fit, 1, false};
}

}  // namespace vyrex
