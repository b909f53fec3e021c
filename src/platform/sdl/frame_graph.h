// The frame-time graph drawn over a copy of the presented picture: the game's frames, the intervals between presents, the 60 fps line.
#pragma once
#include <string>

#include "platform/sdl/frame_times.h"
#include "platform/sdl/overlay_drawing.h"

namespace vyrex {

// The graph's scale: a span this long or longer reaches the top of the plot.
inline constexpr double kGraphTopSeconds = 0.05;

// Its two lines of words: the latest of each measure and the longest in the span, in milliseconds.
std::string GameFrameWords(const FrameTimes& times);
std::string PresentWords(const FrameTimes& times);
// Where the graph lies on a picture of width x height: at the right, clear of the player's bar.
PixelRect FrameGraphBox(int width, int height);
// The graph of the last kFrameTimesSpan seconds before now (the clock the times were taken by),
// the newest at the right.
void DrawFrameGraph(OverlayCanvas canvas, const FrameTimes& times, double now);

}  // namespace vyrex
