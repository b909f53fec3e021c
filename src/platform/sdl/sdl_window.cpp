// The window and its presentation: a 4:3 picture scaled evenly, with black bars, shown with vsync.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/window_icon.h"

namespace {

constexpr int kBaseW = 800, kBaseH = 600;

// The largest whole multiple of the game's screen that leaves room on the display.
int OpeningScale(int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return std::max(1, std::min((usable.w - 64) / kBaseW, (usable.h - 96) / kBaseH));
}

}  // namespace

SdlWindow::SdlWindow() {
    // The first display always exists; a display remembered from an earlier run might not.
    const int scale = OpeningScale(0);
    window_ = SDL_CreateWindow("Vyrex Flight 3d", SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                               kBaseW * scale, kBaseH * scale,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    SetWindowIcon(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) error_ = SDL_GetError();
}

SdlWindow::~SdlWindow() {
    if (stage_) SDL_DestroyTexture(stage_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::Show(const std::vector<uint32_t>& pixels, int width, int height) {
    if (!ok() || width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    if (width != pictureW_ || height != pictureH_) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!picture_) return;
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
        pictureW_ = width;
        pictureH_ = height;
        stageMultiple_ = 0;
    }
    SDL_UpdateTexture(picture_, nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
    Render();
}

void SdlWindow::Redraw() {
    if (ok() && picture_ && shown_) Render();
}

void SdlWindow::Hide() {
    if (window_) SDL_HideWindow(window_);
    shown_ = false;
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::Fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

PixelRect SdlWindow::PictureRect() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FitPicture(w, h, pictureW_ > 0 ? pictureW_ : kBaseW, pictureH_ > 0 ? pictureH_ : kBaseH);
}

double SdlWindow::PixelsPerPointX() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    SDL_GetRendererOutputSize(renderer_, &pixels, &unused);
    return points > 0 ? static_cast<double>(pixels) / points : 1.0;
}

double SdlWindow::PixelsPerPointY() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window_, &unused, &points);
    SDL_GetRendererOutputSize(renderer_, &unused, &pixels);
    return points > 0 ? static_cast<double>(pixels) / points : 1.0;
}

bool SdlWindow::RendererSyncs() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool SdlWindow::PrepareTextures(int width, int height, int multiple) {
    if (stage_ && stageMultiple_ == multiple) return true;
    if (stage_) SDL_DestroyTexture(stage_);
    stage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width * multiple,
                               height * multiple);
    stageMultiple_ = stage_ ? multiple : 0;
    if (stage_) SDL_SetTextureScaleMode(stage_, SDL_ScaleModeLinear);
    return stage_ != nullptr;
}

void SdlWindow::Render() {
    const PixelRect fit = PictureRect();
    const SDL_Rect target{fit.x, fit.y, fit.w, fit.h};
    // Whole pixels first, so every line of the page is equally thick; only the last, small
    // step to the window's size is smoothed.
    const bool staged = SDL_RenderTargetSupported(renderer_) &&
                        PrepareTextures(pictureW_, pictureH_, WholeMultiple(fit, pictureW_, pictureH_));
    if (staged) {
        SDL_SetRenderTarget(renderer_, stage_);
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, staged ? stage_ : picture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}
