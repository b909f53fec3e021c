// The renderer a window draws with: the GPU's, or SDL's software one where the GL under it is
// itself drawn in software and its passes would cost more than the CPU's one.
#include "platform/sdl/renderer_choice.h"

#include <cstring>

namespace vyrex {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

// The renderer's GL context is current once SDL has made it, so GL can be asked who draws.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString && SoftwareGlName(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

SDL_Renderer* Accelerated(SDL_Window* window, bool vsync) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
}

}  // namespace

bool SoftwareGlName(const char* name) {
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(name, software)) return true;
    return false;
}

// Decided: on a GL drawn in software (virtual machines, remote desktops, a missing driver) the
// window is drawn by SDL's software renderer: the sharp mode's two GL passes cost three cores there.
SdlHandle<SDL_Renderer> MakeRenderer(SDL_Window* window, bool vsync) {
    SdlHandle<SDL_Renderer> renderer(Accelerated(window, vsync));
    if (renderer && !DrawsWithSoftwareGl(renderer.get())) return renderer;
    renderer.reset();
    // The window's own pixels go to the display as they are, not through GL again as a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer) renderer.reset(Accelerated(window, vsync));
    return renderer;
}

}  // namespace vyrex
