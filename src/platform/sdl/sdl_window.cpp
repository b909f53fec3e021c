// The window and its presentation: a 4:3 picture scaled as the player chose, with black bars, shown with vsync.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/window_opening.h"

namespace vyrex {

SdlWindow::SdlWindow(const WindowSettings& settings)
    : scaling_(settings.scaling), asked_(OpeningPlace(settings)), wanted_(asked_.position) {
    window_ = SDL_CreateWindow("Vyrex Flight 3d", asked_.position.x, asked_.position.y, asked_.width, asked_.height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
    SetWindowIcon(window_);
    const uint32_t vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    if (asked_.fullscreen) EnterFullscreen();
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

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    if (e.event != SDL_WINDOWEVENT_MOVED || placed_ || !shown_ || fullscreen_) return;
    if (e.data1 == wanted_.x && e.data2 == wanted_.y) {
        placed_ = true;
        return;
    }
    // Mended: the manager puts the frame where the window was meant to be, which moved a
    // remembered window down by its frame every start. Only a move by just the frame's edges
    // is the manager's doing; any other is the player's.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    if (e.data1 != wanted_.x + left || e.data2 != wanted_.y + top) return;
    placed_ = true;
    SDL_SetWindowPosition(window_, wanted_.x, wanted_.y);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    if (fullscreen_) LeaveFullscreen();
    else EnterFullscreen();
}

void SdlWindow::EnterFullscreen() {
    windowed_ = Windowed();
    fullscreen_ = true;
    bare_ = !WindowManagerRuns(window_);
    if (!bare_) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Mended: on a bare X server nothing answers SDL's request, and SDL would take the window for
    // the display's size and draw a quarter of the picture into it at twice the size.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(windowed_.display, &bounds) != 0) return;
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void SdlWindow::LeaveFullscreen() {
    fullscreen_ = false;
    if (!bare_) SDL_SetWindowFullscreen(window_, 0);
    // Back where it was, whatever the window manager remembered of it; a window that was never
    // framed before is put right once its frame is known, as at its first placement.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.position.x, windowed_.position.y);
    wanted_ = windowed_.position;
    placed_ = false;
}

WindowPlace SdlWindow::Windowed() const {
    WindowPlace place;
    SDL_GetWindowSize(window_, &place.width, &place.height);
    SDL_GetWindowPosition(window_, &place.position.x, &place.position.y);
    place.display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    return place;
}

WindowPlace SdlWindow::Place() const {
    if (!window_) return asked_;
    WindowPlace place = fullscreen_ ? windowed_ : Windowed();
    place.fullscreen = fullscreen_;
    return place;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

PicturePlan SdlWindow::Plan() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return PlanPicture(scaling_, w, h, pictureW_ > 0 ? pictureW_ : kScreenW, pictureH_ > 0 ? pictureH_ : kScreenH);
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

bool SdlWindow::PrepareStage(int multiple) {
    if (stage_ && stageMultiple_ == multiple) return true;
    if (stage_) SDL_DestroyTexture(stage_);
    stage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pictureW_ * multiple,
                               pictureH_ * multiple);
    stageMultiple_ = stage_ ? multiple : 0;
    return stage_ != nullptr;
}

void SdlWindow::Render() {
    Draw();
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> SdlWindow::Snapshot(int& width, int& height) {
    width = height = 0;
    std::vector<uint32_t> pixels;
    if (!ok() || !picture_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return pixels;
    Draw();
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) pixels.clear();
    return pixels;
}

void SdlWindow::Draw() {
    const PicturePlan plan = Plan();
    const SDL_Rect target{plan.target.x, plan.target.y, plan.target.w, plan.target.h};
    const SDL_ScaleMode last = plan.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Whole pixels first, so every line of the page is equally thick; only the last step to the
    // window's size is smoothed. Without a stage the page goes straight to the window.
    const bool staged = plan.stageMultiple > 1 && SDL_RenderTargetSupported(renderer_) && PrepareStage(plan.stageMultiple);
    SDL_SetTextureScaleMode(picture_, staged ? SDL_ScaleModeNearest : last);
    if (staged) {
        SDL_SetTextureScaleMode(stage_, last);
        SDL_SetRenderTarget(renderer_, stage_);
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, staged ? stage_ : picture_, nullptr, &target);
}

}  // namespace vyrex
