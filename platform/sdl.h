#pragma once

// Ownership of SDL's objects. Only the platform's own sources include this.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/drawing_libraries.h"

namespace merrimix {

struct SdlDeleter {
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { drawingLibraries().closeFont(font); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Keeps a part of SDL, such as SDL_INIT_VIDEO, running. It is false if that part would not start,
/// and then `why` says what SDL gave as the reason.
class SdlUse {
public:
    explicit SdlUse(Uint32 part) : part_(part), started_(SDL_InitSubSystem(part) == 0) {
        if (!started_) why_ = SDL_GetError();
    }
    ~SdlUse() {
        if (started_) SDL_QuitSubSystem(part_);
    }
    SdlUse(const SdlUse&) = delete;
    SdlUse& operator=(const SdlUse&) = delete;

    explicit operator bool() const { return started_; }
    const std::string& why() const { return why_; }

private:
    Uint32 part_;
    bool started_;
    std::string why_;
};

/// A stream over `bytes`, which must outlive it.
inline SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace merrimix
