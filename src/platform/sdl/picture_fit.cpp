// Where the 4:3 picture lands in the window: aspect kept, black bars, an even whole-multiple stage.
#include "platform/sdl/picture_fit.h"

#include <algorithm>
#include <cstdint>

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

int WholeMultiple(const PixelRect& fitted, int pictureW, int pictureH) {
    if (pictureW <= 0 || pictureH <= 0) return 1;
    return std::max(1, std::min(fitted.w / pictureW, fitted.h / pictureH));
}
