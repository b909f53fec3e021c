// The window and its presentation: a 4:3 picture scaled as the player chose, with black bars.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/picture_fit.h"
#include "platform/sdl/window_place.h"
#include "platform/sdl/window_settings.h"


struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_WindowEvent;

namespace vyrex {

class SdlWindow {
public:
    // Opens a hidden window where the settings say; ok() says whether it worked, error() why not.
    explicit SdlWindow(const WindowSettings& settings = {});
    ~SdlWindow();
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
    // which would move the window down a little every run.
    void HandleWindowEvent(const SDL_WindowEvent& e);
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
    bool PrepareStage(int multiple);
    void Draw();
    void Render();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;  // the page, one texel a pixel
    SDL_Texture* stage_ = nullptr;    // the page at a whole multiple, nearest-neighbour
    int pictureW_ = 0, pictureH_ = 0, stageMultiple_ = 0;
    Scaling scaling_ = Scaling::Sharp;
    WindowPlace asked_;
    WindowPlace windowed_;  // where the window was before it went to the full screen
    WindowPosition wanted_;  // where the next placement by a window manager is put right to
    bool fullscreen_ = false;
    bool bare_ = false;     // on the full screen by covering the display, with no window manager
    bool placed_ = false;
    bool shown_ = false;
    std::string error_;
};

}  // namespace vyrex
