// The slow, step-by-step forms of the routines that have fast paths, for differential tests.
#pragma once
#include <string>

namespace vyrex {

struct Game;
struct GameState;
struct VideoState;

// The selection sort with one full sweep per selected entry, marks of 32001 as it goes.
void LiteralSortDrawList(GameState& s);
// The screenshot file as its bytes would be composed with one ReadPixel per picture pixel.
std::string LiteralScreenshotBytes(const VideoState& video, float x1, float y1, float x2, float y2);
// The world of the current state drawn into the active page of g as RenderWorld draws it, with
// the literal sort.
void LiteralRenderWorld(Game& g);

}  // namespace vyrex
