// Preloaded into the window program for the pacing measurement: a display refresh of our choosing, and the time of every present.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vyrex {

namespace {

// VYREX_SHIM_LOG receives one line per present: seconds on the monotonic clock.
std::FILE* PresentLog() {
    static std::FILE* log = [] {
        const char* path = std::getenv("VYREX_SHIM_LOG");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    return log;
}

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode* mode) {
    static const auto real = Real<int (*)(int, SDL_DisplayMode*)>("SDL_GetCurrentDisplayMode");
    const int result = real(display, mode);
    // Xvfb knows no refresh rate at all; the measurement needs one that is not 60.
    if (const char* hz = std::getenv("VYREX_SHIM_REFRESH_HZ"); result == 0 && hz) mode->refresh_rate = std::atoi(hz);
    return result;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(renderer);
    if (std::FILE* log = PresentLog()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(log, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(log);
    }
}

}  // namespace vyrex
