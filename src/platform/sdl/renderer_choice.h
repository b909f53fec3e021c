// The renderer a window draws with: the GPU's, or SDL's software one where the GL under it is
// itself drawn in software and its passes would cost more than the CPU's one.
#pragma once
#include <SDL.h>

#include "platform/sdl/sdl_handles.h"

namespace vyrex {

// Whether GL_RENDERER names one of the GL drivers that rasterise on the CPU.
bool SoftwareGlName(const char* name);

// An accelerated renderer, unless its GL is software or there is none: then SDL's software
// renderer, presenting straight to the window; null when neither can be made (SDL_GetError says why).
SdlHandle<SDL_Renderer> MakeRenderer(SDL_Window* window, bool vsync);

}  // namespace vyrex
