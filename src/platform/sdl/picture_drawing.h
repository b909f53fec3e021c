// The picture drawn with the window's renderer: by the GPU's nearest and linear passes, or on the
// CPU straight into the output's pixels where the renderer is SDL's software one.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/two_tap_scaler.h"

namespace vyrex {

class PictureDrawing {
public:
    explicit PictureDrawing(SDL_Renderer* renderer);
    PictureDrawing(const PictureDrawing&) = delete;
    PictureDrawing& operator=(const PictureDrawing&) = delete;

    // Keeps width x height pixels (0xAARRGGBB, rows without padding) for the draws to come;
    // false when the renderer has no room for them.
    bool Keep(const std::vector<uint32_t>& pixels, int width, int height);
    bool HasPicture() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Clears the output and draws the kept picture where and as the plan says.
    void Draw(const PicturePlan& plan);

private:
    void ClearOutput();
    void DrawOnTheGpu(const PicturePlan& plan);
    void DrawOnTheCpu(const PicturePlan& plan);
    bool PrepareStage(int multiple);
    bool PrepareScaled(const PixelRect& target);

    SDL_Renderer* renderer_;
    bool onCpu_ = false;
    int width_ = 0, height_ = 0;
    // The GPU's: the page, one texel a pixel, and the page at a whole multiple by nearest-neighbour.
    SdlHandle<SDL_Texture> picture_;
    SdlHandle<SDL_Texture> stage_;
    int stageMultiple_ = 0;
    // The CPU's: the page as kept, and the picture at the output's size, scaled from it.
    std::vector<uint32_t> kept_;
    SdlHandle<SDL_Texture> scaled_;
    PixelRect scaledRect_;
    PicturePlan scaledPlan_;
    bool scaledFresh_ = false;
    TwoTapScaler scaler_;
};

}  // namespace vyrex
