// Loaded before SDL into the program measured: after its first present, it writes the time on the
// steady clock, in nanoseconds, to the file descriptor named by FIRST_FRAME_FD, and closes it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "tools/startup/startup.h"

namespace {

using merrimix::startup::nanosecondsNow;
using merrimix::startup::next;

void tell() {
    static bool told = false;
    const char* fd = std::getenv("FIRST_FRAME_FD");
    if (told || !fd) return;
    told = true;
    const std::int64_t now = nanosecondsNow();
    const int out = std::atoi(fd);
    if (write(out, &now, sizeof now) != sizeof now) return;
    close(out);
}

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
    static const auto real = next<void (*)(void*)>("SDL_RenderPresent");
    real(renderer);
    tell();
}

void SDL_GL_SwapWindow(void* window) {
    static const auto real = next<void (*)(void*)>("SDL_GL_SwapWindow");
    real(window);
    tell();
}

int SDL_UpdateWindowSurface(void* window) {
    static const auto real = next<int (*)(void*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    tell();
    return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static const auto real = next<int (*)(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    tell();
    return result;
}

}  // extern "C"
