// Loaded before SDL into the app measured: writes a line to the file named by FRAME_LOG for each
// press and release of the mouse that the app takes in, and for each frame it shows, with the time on
// the steady clock in nanoseconds and, for a frame, the share of the window's pixels that it sends on
// (1 where it sends the whole window). tap-bench reads it.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::FILE* log() {
    static std::FILE* file = [] {
        const char* name = std::getenv("FRAME_LOG");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    return file;
}

void told(const char* what, double share = 0) {
    if (std::FILE* file = log()) {
        std::fprintf(file, "%lld %s %.3f\n", static_cast<long long>(now()), what, share);
        std::fflush(file);
    }
}

int taken(int got, const SDL_Event* event) {
    if (got == 1 && event) {
        if (event->type == SDL_MOUSEBUTTONDOWN) told("press");
        if (event->type == SDL_MOUSEBUTTONUP) told("release");
    }
    return got;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
    static const auto real = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    return taken(real(event), event);
}

int SDL_WaitEvent(SDL_Event* event) {
    static const auto real = next<int (*)(SDL_Event*)>("SDL_WaitEvent");
    return taken(real(event), event);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto real = next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    return taken(real(event, timeout), event);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(renderer);
    told("frame", 1);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    told("frame", 1);
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real = next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    double area = 0;
    for (int i = 0; i < count; ++i) area += static_cast<double>(rects[i].w) * rects[i].h;
    told("frame", width > 0 && height > 0 ? area / (static_cast<double>(width) * height) : 1);
    return result;
}

}  // extern "C"
