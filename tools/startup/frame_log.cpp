// Loaded before SDL into the app measured: writes a line to the file named by FRAME_LOG for each
// press and release of the mouse that the app takes in, and for each frame it shows, with the time on
// the steady clock in nanoseconds. A frame's line also gives the share of the window's pixels that
// differ from what it showed at the last press (sampled), so that a frame that only draws the same
// screen again is told from a new screen. tap-bench reads it. It looks at the pixels where the app
// draws straight into the window, as it does without a graphics card; elsewhere each frame counts as new.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/startup/startup.h"

namespace {

using merrimix::startup::nanosecondsNow;
using merrimix::startup::next;

std::FILE* log() {
    static std::FILE* file = [] {
        const char* name = std::getenv("FRAME_LOG");
        return name ? std::fopen(name, "w") : nullptr;
    }();
    return file;
}

void told(const char* what, double changed = 0) {
    if (std::FILE* file = log()) {
        std::fprintf(file, "%lld %s %.3f\n", static_cast<long long>(nanosecondsNow()), what, changed);
        std::fflush(file);
    }
}

constexpr int kEvery = 8;  // the pixels compared: every 8th of every 8th row
SDL_Window* drawnInto = nullptr;
std::vector<std::uint32_t> atPress;

std::vector<std::uint32_t> sampled(SDL_Surface* surface) {
    std::vector<std::uint32_t> pixels;
    if (!surface || surface->format->BytesPerPixel != 4) return pixels;
    for (int y = 0; y < surface->h; y += kEvery) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; x += kEvery) pixels.push_back(row[x]);
    }
    return pixels;
}

double changed(SDL_Surface* surface) {
    const std::vector<std::uint32_t> pixels = sampled(surface);
    if (pixels.empty() || pixels.size() != atPress.size()) return 1;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != atPress[i];
    return static_cast<double>(differ) / static_cast<double>(pixels.size());
}

int taken(int got, const SDL_Event* event) {
    if (got == 1 && event) {
        if (event->type == SDL_MOUSEBUTTONDOWN) {
            if (drawnInto) atPress = sampled(SDL_GetWindowSurface(drawnInto));
            told("press");
        }
        if (event->type == SDL_MOUSEBUTTONUP) told("release");
    }
    return got;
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
    told("frame", drawnInto ? changed(SDL_GetWindowSurface(drawnInto)) : 1);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    drawnInto = window;
    told("frame", changed(SDL_GetWindowSurface(window)));
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real = next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    drawnInto = window;
    told("frame", changed(SDL_GetWindowSurface(window)));
    return result;
}

}  // extern "C"
