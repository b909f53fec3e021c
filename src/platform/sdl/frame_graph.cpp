// The frame-time graph drawn over a copy of the presented picture: the game's frames, the intervals between presents, the 60 fps line.
#include "platform/sdl/frame_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "platform/rom_font.h"

namespace vyrex {

namespace {

// Over the 4 seconds of kFrameTimesSpan a column stands for about 16.7 ms, close to one frame at
// 60 fps.
constexpr int kPlotWidth = 240;
constexpr int kPlotHeight = 64;
// Must match the lines of words DrawFrameGraph writes, since FrameGraphBox reserves the room for
// them by this count.
constexpr int kTextRows = 2;
constexpr double kSixtyFps = 1.0 / 60;
constexpr uint32_t kGameColour = 0xFF60E060u;
constexpr uint32_t kPresentColour = 0xFF5080C0u;
constexpr uint32_t kLineColour = 0xFFF0C040u;
constexpr uint32_t kPlotGround = 0xFF101010u;

std::string Words(const char* what, const std::deque<TimedSpan>& spans) {
    // The dash falls where the last digit of the latest figure would, so the line keeps its shape
    // before the first measure.
    if (spans.empty()) return fmt::format("{:<9}     -", what);
    double longest = 0;
    for (const TimedSpan& s : spans) longest = std::max(longest, s.length);
    return fmt::format("{:<9}{:6.1f} ms, max{:6.1f}", what, spans.back().length * 1000, longest * 1000);
}

// Rows of the plot for a span, rounded to the nearest: 1/60 s is a third of the 0.05 s scale, so
// 21 of 64 rows. The clamp keeps a long stall from rising out of the plot.
int HeightOf(double seconds) {
    const double part = std::clamp(seconds / kGraphTopSeconds, 0.0, 1.0);
    return static_cast<int>(std::lround(part * kPlotHeight));
}

// The longest span taken in each column of the plot, a column standing for its share of the span.
std::vector<double> Columns(const std::deque<TimedSpan>& spans, double now) {
    std::vector<double> columns(kPlotWidth, 0);
    for (const TimedSpan& s : spans) {
        const double age = now - s.at;
        // FrameTimes drops old spans only when it records one, so stale ones can still be here;
        // without this check their column would fall outside the vector.
        if (age < 0 || age > kFrameTimesSpan) continue;
        // Age 0 gives column 239, age 2 s column 120 and age 4 s column 0.
        const int column = kPlotWidth - 1 - static_cast<int>(age / kFrameTimesSpan * (kPlotWidth - 1));
        double& c = columns[static_cast<size_t>(column)];
        c = std::max(c, s.length);
    }
    return columns;
}

void Bars(OverlayCanvas canvas, const PixelRect& plot, const std::vector<double>& columns, uint32_t colour) {
    for (int x = 0; x < kPlotWidth; ++x) {
        // A column no span fell in holds 0 and so gets no height.
        const int h = HeightOf(columns[static_cast<size_t>(x)]);
        FillBox(canvas, {plot.x + x, plot.y + plot.h - h, 1, h}, colour);
    }
}

}  // namespace

std::string GameFrameWords(const FrameTimes& times) { return Words("game", times.gameFrames()); }

std::string PresentWords(const FrameTimes& times) { return Words("presents", times.presentIntervals()); }

PixelRect FrameGraphBox(int width, int height) {
    const int w = kPlotWidth + 2 * kOverlayMargin;
    const int h = kOverlayMargin + kTextRows * kFontHeight + kOverlayMargin / 2 + kPlotHeight + kOverlayMargin;
    return {width - w - kOverlayMargin, height - h - kPlayerBarClearance, w, h};
}

void DrawFrameGraph(OverlayCanvas canvas, const FrameTimes& times, double now) {
    const PixelRect box = FrameGraphBox(canvas.width, canvas.height);
    DarkenBox(canvas, box);
    const int left = box.x + kOverlayMargin;
    DrawOverlayText(canvas, left, box.y + kOverlayMargin, GameFrameWords(times), kGameColour);
    DrawOverlayText(canvas, left, box.y + kOverlayMargin + kFontHeight, PresentWords(times), kPresentColour);
    // Measured up from the bottom of the box, which leaves half a margin between the words and the
    // plot.
    const PixelRect plot{left, box.y + box.h - kOverlayMargin - kPlotHeight, kPlotWidth, kPlotHeight};
    FillBox(canvas, plot, kPlotGround);
    // The intervals first: a game frame is shorter than the interval it falls in, and shows over it.
    Bars(canvas, plot, Columns(times.presentIntervals(), now), kPresentColour);
    Bars(canvas, plot, Columns(times.gameFrames(), now), kGameColour);
    // The same scale as the bars, so a bar of exactly 1/60 s has its top row on this line.
    const int lineY = plot.y + plot.h - HeightOf(kSixtyFps);
    FillBox(canvas, {plot.x, lineY, plot.w, 1}, kLineColour);
    const std::string label = "60 fps";
    // Set back by its own width, so the label ends at the plot's right edge, just above the line.
    DrawOverlayText(canvas, plot.x + plot.w - static_cast<int>(label.size()) * kOverlayGlyphWidth, lineY - kFontHeight,
                    label, kLineColour);
}

}  // namespace vyrex
