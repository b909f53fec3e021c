// SDL's key names, for the settings file: checked and spelled as SDL spells them.
#include "platform/sdl/key_names.h"

#include <SDL.h>

#include "platform/sdl/capture_keys.h"

namespace vyrex {

std::optional<std::string> CanonicalKeyName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    std::string canonical = SDL_GetKeyName(key);
    if (canonical.empty()) return std::nullopt;
    return canonical;
}

bool WindowKeepsKey(const std::string& name) {
    return IsCaptureScancode(SDL_GetScancodeFromKey(SDL_GetKeyFromName(name.c_str()))) ||
           IsCaptureScancode(SDL_GetScancodeFromName(name.c_str()));
}

}  // namespace vyrex
