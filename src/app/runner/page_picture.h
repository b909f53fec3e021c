// A shown page as picture files take it: colour indexes row after row and the colour table.
#pragma once
#include <cstdint>
#include <vector>

#include "display/video_state.h"

namespace vyrex {

struct FrameView;

// The game's one mode: every page it shows is this size.
inline constexpr int kPageWidth = 800;
inline constexpr int kPageHeight = 600;

struct PagePicture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width x height, top row first, no padding
    ColourTable colours{};  // 6-bit components, as the colour table holds them

    bool operator==(const PagePicture&) const = default;
};

// Decided: the 8-bit level a picture file stores for a 6-bit component: four times it, as in the
// game's own BMP screenshots, so every picture we write agrees with them.
inline uint8_t StoredLevel(uint8_t component) { return static_cast<uint8_t>(component * 4); }

// The visible page, 800 x 600, with the current colour table; memory the page does not
// reach (before a mode is set, say) reads as colour 0.
PagePicture VisiblePage(const VideoState& video);
// The page a host was handed to show, through the table it was handed with.
PagePicture ShownPage(const FrameView& frame);

}  // namespace vyrex
