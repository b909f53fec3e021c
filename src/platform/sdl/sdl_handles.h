// SDL's handles owned as unique_ptrs, each let go through the SDL call that frees its kind.
#pragma once
#include <SDL.h>

#include <memory>

namespace vyrex {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class Handle>
using SdlHandle = std::unique_ptr<Handle, SdlDeleter>;

}  // namespace vyrex
