// Where the 4:3 picture lands in the window, and how it is scaled there in each scaling mode.
#pragma once

namespace vyrex {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// sharp: nearest-neighbour up to a whole multiple at least as large, then smoothed down to fill
// the 4:3 area; integer: the largest whole multiple that fits, with black borders; nearest: the
// 4:3 area filled by nearest-neighbour alone.
enum class Scaling { Sharp, Integer, Nearest };

struct PicturePlan {
    PixelRect target;  // where the picture lands in the output
    int stageMultiple = 1;  // drawn at this whole multiple by nearest-neighbour first; 1: no stage
    bool smooth = false;  // the last step, to the target's size, is filtered
    bool operator==(const PicturePlan&) const = default;
};

// The largest rectangle of the picture's aspect that fits the output, centred in it.
PixelRect FitPicture(int outputW, int outputH, int pictureW, int pictureH);
// How the picture of pictureW x pictureH is drawn into an output of outputW x outputH.
PicturePlan PlanPicture(Scaling scaling, int outputW, int outputH, int pictureW, int pictureH);

}  // namespace vyrex
