// Fuzz target: ClipLine, the draw-range guard and DrawLine on arbitrary values, infinities and NaN too.
#include <cmath>
#include <cstring>

#include "display/modes.h"
#include "display/pages.h"
#include "display/primitives.h"
#include "fuzz_support.h"
#include "world/clip_line.h"

namespace vyrex {

namespace {

template <typename T>
T Take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

bool InDrawBox(float x, float y) { return x >= -7000 && x <= 7800 && y >= -7000 && y <= 7600; }

int16_t Pixel(float coordinate) { return static_cast<int16_t>(std::nearbyint(coordinate)); }

// The renderer's road for one projected line: clip, keep within DrawLine's exact range, draw.
void ClipAndDraw(VideoState& video, ScreenLine l) {
    if (!ClipLine(l.sx1, l.sy1, l.sx2, l.sy2)) return;
    if (!FitDrawRange(l)) return;
    if (!InDrawBox(l.sx1, l.sy1) || !InDrawBox(l.sx2, l.sy2)) __builtin_trap();
    DrawLine(video, Pixel(l.sx1), Pixel(l.sy1), Pixel(l.sx2), Pixel(l.sy2), 9, kSolidLine);
}

bool OnScreen(int16_t x, int16_t y) { return x >= 0 && x < 800 && y >= 0 && y < 600; }

// Any two 16-bit ends: nothing lands outside the active page, and a solid line has both ends.
void DrawRaw(VideoState& video, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t style) {
    DrawLine(video, x1, y1, x2, y2, 28, style);
    if (style != kSolidLine) return;
    if (OnScreen(x1, y1) && ReadPixel(video, x1, y1) != 28) __builtin_trap();
    if (OnScreen(x2, y2) && ReadPixel(video, x2, y2) != 28) __builtin_trap();
}

bool SecondPageUntouched(const VideoState& video) {
    const size_t page = size_t{800} * 600;
    const uint8_t* second = video.memory.data() + page;
    return second[0] == 0 && std::memcmp(second, second + 1, page - 1) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One display for the whole run: only the active page is drawn and it is cleared after.
    static FuzzGame& game = *[] {
        auto* made = new FuzzGame;
        int16_t bitsPerPixel = 8;
        SetMode800x600(made->g().video, made->machine, bitsPerPixel);
        return made;
    }();
    VideoState& video = game.g().video;
    SetActivePage(game.g().video, 0);
    ScreenLine l;
    l.sx1 = Take<float>(data, size);
    l.sy1 = Take<float>(data, size);
    l.sx2 = Take<float>(data, size);
    l.sy2 = Take<float>(data, size);
    ClipAndDraw(video, l);
    const auto x1 = Take<int16_t>(data, size), y1 = Take<int16_t>(data, size);
    const auto x2 = Take<int16_t>(data, size), y2 = Take<int16_t>(data, size);
    const bool solid = (Take<uint8_t>(data, size) & 1) == 0;
    DrawRaw(video, x1, y1, x2, y2, solid ? kSolidLine : Take<int16_t>(data, size));
    if (!SecondPageUntouched(video)) __builtin_trap();
    ClearPage(video, 0);
    return 0;
}

}  // namespace vyrex
