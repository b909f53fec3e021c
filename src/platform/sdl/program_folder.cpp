// The folder the running program's file lies in, as SDL finds it.
#include "platform/sdl/program_folder.h"

#include <SDL.h>

namespace vyrex {

std::optional<std::filesystem::path> ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace vyrex
