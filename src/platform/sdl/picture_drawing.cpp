// The picture drawn with the window's renderer: by the GPU's nearest and linear passes, or on the
// CPU straight into the output's pixels where the renderer is SDL's software one.
#include "platform/sdl/picture_drawing.h"

namespace vyrex {

namespace {

bool SoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The window's own format where it keeps the picture's bytes where they are (an X display's is
// 0x00RRGGBB), so the software renderer copies the scaled picture instead of converting it.
uint32_t ScaledFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const uint32_t format = window ? SDL_GetWindowPixelFormat(window) : uint32_t{SDL_PIXELFORMAT_UNKNOWN};
    return format == SDL_PIXELFORMAT_RGB888 ? format : uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

// The output less the picture: the black bars on either side of it.
std::vector<SDL_Rect> Bars(SDL_Renderer* renderer, const PixelRect& picture) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const std::vector<SDL_Rect> all = {{0, 0, w, picture.y},
                                       {0, picture.y + picture.h, w, h - picture.y - picture.h},
                                       {0, picture.y, picture.x, picture.h},
                                       {picture.x + picture.w, picture.y, w - picture.x - picture.w, picture.h}};
    std::vector<SDL_Rect> bars;
    for (const SDL_Rect& r : all)
        if (r.w > 0 && r.h > 0) bars.push_back(r);
    return bars;
}

}  // namespace

// Decided: SDL's software renderer would stretch and smooth the picture a pass at a time through
// whole surfaces; the same picture costs far less made on the CPU in one pass from the page.
PictureDrawing::PictureDrawing(SDL_Renderer* renderer) : renderer_(renderer), onCpu_(SoftwareRenderer(renderer)) {}

bool PictureDrawing::Keep(const std::vector<uint32_t>& pixels, int width, int height) {
    if (onCpu_) {
        kept_.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(width) * height);
        width_ = width;
        height_ = height;
        scaledFresh_ = false;
        return true;
    }
    if (width != width_ || height != height_) {
        picture_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
        width_ = height_ = stageMultiple_ = 0;
        if (!picture_) return false;
        width_ = width;
        height_ = height;
    }
    SDL_UpdateTexture(picture_.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    return true;
}

void PictureDrawing::Draw(const PicturePlan& plan) {
    const bool drawn = HasPicture() && plan.target.w > 0 && plan.target.h > 0;
    if (drawn && !onCpu_) DrawOnTheGpu(plan);
    else if (drawn) DrawOnTheCpu(plan);
    else ClearOutput();
}

void PictureDrawing::ClearOutput() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

bool PictureDrawing::PrepareStage(int multiple) {
    if (stage_ && stageMultiple_ == multiple) return true;
    stage_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_ * multiple,
                                   height_ * multiple));
    stageMultiple_ = stage_ ? multiple : 0;
    return stage_ != nullptr;
}

void PictureDrawing::DrawOnTheGpu(const PicturePlan& plan) {
    const SDL_Rect target{plan.target.x, plan.target.y, plan.target.w, plan.target.h};
    const SDL_ScaleMode last = plan.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Whole pixels first, so every line of the page is equally thick; only the last step to the
    // window's size is smoothed. Without a stage the page goes straight to the window.
    const bool staged =
        plan.stageMultiple > 1 && SDL_RenderTargetSupported(renderer_) && PrepareStage(plan.stageMultiple);
    SDL_SetTextureScaleMode(picture_.get(), staged ? SDL_ScaleModeNearest : last);
    if (staged) {
        SDL_SetTextureScaleMode(stage_.get(), last);
        SDL_SetRenderTarget(renderer_, stage_.get());
        SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    ClearOutput();
    SDL_RenderCopy(renderer_, staged ? stage_.get() : picture_.get(), nullptr, &target);
}

bool PictureDrawing::PrepareScaled(const PixelRect& target) {
    if (scaled_ && scaledRect_.w == target.w && scaledRect_.h == target.h) return true;
    scaled_.reset(
        SDL_CreateTexture(renderer_, ScaledFormat(renderer_), SDL_TEXTUREACCESS_STREAMING, target.w, target.h));
    scaledFresh_ = false;
    if (!scaled_) return false;
    // A plain copy: the picture is opaque, and blending it costs the software renderer a pass.
    SDL_SetTextureBlendMode(scaled_.get(), SDL_BLENDMODE_NONE);
    scaledRect_ = target;
    return true;
}

void PictureDrawing::DrawOnTheCpu(const PicturePlan& plan) {
    if (!PrepareScaled(plan.target)) {
        ClearOutput();
        return;
    }
    if (!scaledFresh_ || !(plan == scaledPlan_)) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scaled_.get(), nullptr, &pixels, &pitch) != 0) return;
        scaler_.Scale(kept_.data(), width_, height_, plan, static_cast<uint32_t*>(pixels),
                      pitch / static_cast<int>(sizeof(uint32_t)));
        SDL_UnlockTexture(scaled_.get());
        scaledPlan_ = plan;
        scaledFresh_ = true;
    }
    // Only the bars are cleared: the picture covers the rest, and a whole clear is a pass more.
    const std::vector<SDL_Rect> bars = Bars(renderer_, plan.target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!bars.empty()) SDL_RenderFillRects(renderer_, bars.data(), static_cast<int>(bars.size()));
    const SDL_Rect target{plan.target.x, plan.target.y, plan.target.w, plan.target.h};
    SDL_RenderCopy(renderer_, scaled_.get(), nullptr, &target);
}

}  // namespace vyrex
