// Where the 4:3 picture lands in the window: aspect kept, black bars, an even whole-multiple stage.
#pragma once

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The largest rectangle of the picture's aspect that fits the output, centred in it.
PixelRect FitPicture(int outputW, int outputH, int pictureW, int pictureH);
// How many whole times the picture fits the fitted rectangle: at least 1, so a window smaller
// than the picture is still shown (scaled down by the final stage).
int WholeMultiple(const PixelRect& fitted, int pictureW, int pictureH);
