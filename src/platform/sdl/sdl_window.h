// The window and its presentation: a 4:3 picture scaled as the player chose, with black bars, shown with vsync.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/picture_fit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

class SdlWindow {
public:
    // Opens a hidden window on the first display; ok() says whether it worked, error() why not.
    SdlWindow();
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
    void ToggleFullscreen();
    bool Fullscreen() const;
    void SetTitle(const std::string& title);

    void SetScaling(Scaling scaling) { scaling_ = scaling; }
    // Where the picture lies in the renderer's output, and how many output pixels a window point is.
    PixelRect PictureRect() const { return Plan().target; }
    double PixelsPerPointX() const;
    double PixelsPerPointY() const;
    bool RendererSyncs() const;
    int RefreshRate() const;

private:
    PicturePlan Plan() const;
    bool PrepareStage(int multiple);
    void Render();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;  // the page, one texel a pixel
    SDL_Texture* stage_ = nullptr;    // the page at a whole multiple, nearest-neighbour
    int pictureW_ = 0, pictureH_ = 0, stageMultiple_ = 0;
    Scaling scaling_ = Scaling::Sharp;
    bool shown_ = false;
    std::string error_;
};
