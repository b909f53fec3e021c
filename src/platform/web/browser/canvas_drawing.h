// The host's pictures on the page's canvas, and the browser's refreshes they are drawn at.
#pragma once
#include <cstdint>
#include <vector>

namespace vyrex {

// Width x height pixels, their bytes red, green, blue and opaque, become the picture on the canvas, scaled to its size by the page.
void DrawOnCanvas(const std::vector<uint32_t>& rgba, int width, int height);
// Lets the browser run until its next refresh (an animation frame), whose timestamp it returns;
// what runs after it runs before that refresh is painted.
double AwaitRefresh();

}  // namespace vyrex
