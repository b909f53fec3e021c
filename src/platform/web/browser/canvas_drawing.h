// The host's pictures on the page's canvas, and the paces they are drawn at: the browser's refreshes, a hidden tab's ticks.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace vyrex {

struct CanvasBox {
    int width = 0, height = 0;
};

// The device pixels the page shows a picture of width x height in; none before it is laid out.
std::optional<CanvasBox> CanvasBoxFor(int width, int height);
// Pixels made at the box's size for a picture of pictureWidth x pictureHeight (their bytes red,
// green, blue and opaque) go on the canvas as they are: their rows firstRow up to endRow, the
// others being on it already.
void DrawScaledOnCanvas(const std::vector<uint32_t>& rgba, CanvasBox box, int pictureWidth, int pictureHeight,
                        int firstRow, int endRow);
// Whether the canvas holds what DrawScaledOnCanvas put on it last, and nothing drawn since.
bool CanvasHoldsScaled();
// Width x height pixels, their bytes red, green, blue and opaque, become the picture on the canvas, scaled to its size by the page.
void DrawOnCanvas(const std::vector<uint32_t>& rgba, int width, int height);
// Lets the browser run until its next refresh (an animation frame), whose timestamp it returns;
// what runs after it runs before that refresh is painted. In a hidden tab, which has no refreshes,
// until the page's next tick instead (or the tab's being seen again), and its time.
double AwaitRefresh();
// Whether the last AwaitRefresh ended at a hidden tab's tick (another tab over it, the browser
// minimised), or as the tab was seen again, to run the frames due by then before the next refresh.
bool TabHidden();
// Whether the player chose that the flight waits while the tab is hidden.
bool PausesWhenHidden();
// Lets the browser run until the tab is seen again.
void AwaitTabShown();
// Whether the tab is hidden now.
bool TabHiddenNow();
// Lets the browser run until the tab is seen again, or for ms milliseconds at most.
void AwaitTabShownFor(unsigned ms);

}  // namespace vyrex
