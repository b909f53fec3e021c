// SDL's video and the game's window: on the full screen or off it, a 4:3 picture scaled as the player chose.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/cover_watch.h"
#include "platform/sdl/picture_drawing.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_place.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// SDL's video, up for as long as this lives.
class SdlVideo {
public:
    // Without a display SDL falls back to a driver that draws into memory, which counts as no
    // display unless that driver was asked for by name in SDL_VIDEODRIVER.
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool up() const { return up_; }
    // Why there is no display to open a window on; "" when it is up.
    const std::string& failure() const { return failure_; }

private:
    bool up_ = false;
    std::string failure_;
};

class SdlWindow {
public:
    // Opens a hidden window where the settings say, on SDL's video, which must be up; ok() says
    // whether it worked, error() why not.
    explicit SdlWindow(const WindowSettings& settings = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Shows width x height pixels (0xAARRGGBB, rows without padding) and keeps them for redraws.
    void Show(const std::vector<uint32_t>& pixels, int width, int height);
    // Draws the kept picture again, after the window was resized or uncovered.
    void Redraw();
    void Hide();
    // What the window shows of the kept picture, 0xAARRGGBB in output pixels, drawn afresh.
    std::vector<uint32_t> Snapshot(int& width, int& height);
    // A window manager's first placement of the window, and of a window back from the full
    // screen, is put right once to where it was meant to be: the manager puts its frame there,
    // which would move the window down a little every run. Minimising and hiding are followed.
    void HandleWindowEvent(const SDL_WindowEvent& e);
    // What the X server tells of the window's visibility, among SDL's system events.
    void HandleSystemEvent(const SDL_SysWMmsg& message);
    // Whether a picture would reach the player: a window not shown yet is shown by it, one the
    // window manager minimised or hid since, or that other windows wholly cover, gets none.
    bool Seen() const { return !shown_ || InView(); }
    // How many pictures went to the display.
    uint64_t presents() const { return presents_; }
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    void SetTitle(const std::string& title);

    // Where the window was opened, and where it is now (its windowed place while on the full screen).
    const WindowPlace& asked() const { return asked_; }
    WindowPlace Place() const;

    // Where the picture lies in the renderer's output, and how many output pixels a window point is.
    PixelRect PictureRect() const { return Plan().target; }
    double PixelsPerPointX() const;
    double PixelsPerPointY() const;
    bool RendererSyncs() const;
    int RefreshRate() const;

private:
    void EnterFullscreen();
    void LeaveFullscreen();
    WindowPlace Windowed() const;
    PicturePlan Plan() const;
    bool InView() const { return !tucked_ && !covered_; }
    void Draw();
    void Render();

    // In the order they are made: each is let go before what it was made on.
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    std::unique_ptr<CoverWatch> cover_;
    std::unique_ptr<PictureDrawing> drawing_;
    Scaling scaling_ = Scaling::Sharp;
    WindowPlace asked_;
    WindowPlace windowed_;  // where the window was before it went to the full screen
    WindowPosition wanted_;  // where the next placement by a window manager is put right to
    bool fullscreen_ = false;
    bool bare_ = false;  // on the full screen by covering the display, with no window manager
    bool placed_ = false;
    bool shown_ = false;
    bool tucked_ = false;  // minimised or hidden by the window manager
    bool covered_ = false;  // wholly, by other windows, as far as the X server tells
    uint64_t presents_ = 0;
    std::string error_;
};

}  // namespace vyrex
