// SDL's video and the game's window: on the full screen or off it, a 4:3 picture scaled as the player chose.
#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sdl/renderer_choice.h"
#include "window_icon_pixels.h"

namespace vyrex {

namespace {

// Decided: nobody could see the game or press its key on such a driver.
bool OnlyAnInvisibleDisplay() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((requested && *requested) || !driver) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

// The game's icon on its window, the same picture as the desktop icons.
void SetWindowIcon(SDL_Window* window) {
    // SDL only reads the pixels, and copies them before the surface is freed.
    const SdlHandle<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kWindowIconRgba),
                                                                         kWindowIconSide, kWindowIconSide, 32,
                                                                         kWindowIconSide * 4, SDL_PIXELFORMAT_RGBA32));
    if (icon) SDL_SetWindowIcon(window, icon.get());  // a window without its icon still plays
}

// False only on a bare X server, where nothing answers a request for the full screen and the
// window has to cover the display itself.
bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // A window manager of today announces itself on the root window.
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &items, &left, &data);
        const bool announced = status == Success && type == XA_WINDOW && items == 1;
        if (data) XFree(data);
        return announced;
    }
#endif
    return true;
}

}  // namespace

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    up_ = true;
    if (!OnlyAnInvisibleDisplay()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    up_ = false;
    failure_ = "No display found to open a window on";
}

SdlVideo::~SdlVideo() {
    if (up_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const WindowSettings& settings)
    : scaling_(settings.scaling), asked_(PlaceOnDisplays(settings, Displays())), wanted_(asked_.position) {
    window_.reset(SDL_CreateWindow("Vyrex Flight 3d", asked_.position.x, asked_.position.y, asked_.width, asked_.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinWindowW, kMinWindowH);
    SetWindowIcon(window_.get());
    renderer_ = MakeRenderer(window_.get(), settings.vsync);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Once the renderer is made: SDL makes the X window afresh for a renderer that needs another kind.
    cover_ = std::make_unique<CoverWatch>(window_.get());
    drawing_ = std::make_unique<PictureDrawing>(renderer_.get());
    if (asked_.fullscreen) EnterFullscreen();
}

void SdlWindow::Show(const std::vector<uint32_t>& pixels, int width, int height) {
    if (!ok() || width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    if (!drawing_->Keep(pixels, width, height)) return;
    if (!shown_) {
        SDL_ShowWindow(window_.get());
        shown_ = true;
        tucked_ = false;
    }
    Render();
}

void SdlWindow::Redraw() {
    if (ok() && drawing_->HasPicture() && shown_ && InView()) Render();
}

void SdlWindow::Hide() {
    if (window_) SDL_HideWindow(window_.get());
    shown_ = false;
    covered_ = false;
}

void SdlWindow::HandleSystemEvent(const SDL_SysWMmsg& message) {
    if (const std::optional<bool> covered = cover_ ? cover_->Covered(message) : std::nullopt) covered_ = *covered;
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    // A window mapped again is told its visibility afresh; until then it is taken to be in view,
    // so a word that never comes leaves it drawing, never dark.
    if (e.event == SDL_WINDOWEVENT_MINIMIZED || e.event == SDL_WINDOWEVENT_HIDDEN) {
        tucked_ = true;
        covered_ = false;
    }
    if (e.event == SDL_WINDOWEVENT_RESTORED || e.event == SDL_WINDOWEVENT_SHOWN || e.event == SDL_WINDOWEVENT_MAXIMIZED)
        tucked_ = false;
    if (e.event != SDL_WINDOWEVENT_MOVED || placed_ || !shown_ || fullscreen_) return;
    if (e.data1 == wanted_.x && e.data2 == wanted_.y) {
        placed_ = true;
        return;
    }
    // Mended: the manager puts the frame where the window was meant to be, which moved a
    // remembered window down by its frame every start. Only a move by just the frame's edges
    // is the manager's doing; any other is the player's.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) != 0) return;
    if (e.data1 != wanted_.x + left || e.data2 != wanted_.y + top) return;
    placed_ = true;
    SDL_SetWindowPosition(window_.get(), wanted_.x, wanted_.y);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    if (fullscreen_) LeaveFullscreen();
    else EnterFullscreen();
}

void SdlWindow::EnterFullscreen() {
    windowed_ = Windowed();
    fullscreen_ = true;
    bare_ = !WindowManagerRuns(window_.get());
    if (!bare_) {
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Mended: on a bare X server nothing answers SDL's request, and SDL would take the window for
    // the display's size and draw a quarter of the picture into it at twice the size.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(windowed_.display, &bounds) != 0) return;
    SDL_SetWindowPosition(window_.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(window_.get(), bounds.w, bounds.h);
}

void SdlWindow::LeaveFullscreen() {
    fullscreen_ = false;
    if (!bare_) SDL_SetWindowFullscreen(window_.get(), 0);
    // Back where it was, whatever the window manager remembered of it; a window that was never
    // framed before is put right once its frame is known, as at its first placement.
    SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_.get(), windowed_.position.x, windowed_.position.y);
    wanted_ = windowed_.position;
    placed_ = false;
}

WindowPlace SdlWindow::Windowed() const {
    WindowPlace place;
    SDL_GetWindowSize(window_.get(), &place.width, &place.height);
    SDL_GetWindowPosition(window_.get(), &place.position.x, &place.position.y);
    place.display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    return place;
}

WindowPlace SdlWindow::Place() const {
    if (!window_) return asked_;
    WindowPlace place = fullscreen_ ? windowed_ : Windowed();
    place.fullscreen = fullscreen_;
    return place;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
}

PicturePlan SdlWindow::Plan() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    const bool kept = drawing_ && drawing_->HasPicture();
    return PlanPicture(scaling_, w, h, kept ? drawing_->width() : kScreenW, kept ? drawing_->height() : kScreenH);
}

double SdlWindow::PixelsPerPointX() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window_.get(), &points, &unused);
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, &unused);
    return points > 0 ? static_cast<double>(pixels) / points : 1.0;
}

double SdlWindow::PixelsPerPointY() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window_.get(), &unused, &points);
    SDL_GetRendererOutputSize(renderer_.get(), &unused, &pixels);
    return points > 0 ? static_cast<double>(pixels) / points : 1.0;
}

bool SdlWindow::RendererSyncs() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlWindow::Render() {
    Draw();
    SDL_RenderPresent(renderer_.get());
    ++presents_;
}

std::vector<uint32_t> SdlWindow::Snapshot(int& width, int& height) {
    width = height = 0;
    std::vector<uint32_t> pixels;
    if (!ok() || !drawing_->HasPicture() || SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0)
        return pixels;
    Draw();
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        pixels.clear();
    return pixels;
}

void SdlWindow::Draw() { drawing_->Draw(Plan()); }

}  // namespace vyrex
