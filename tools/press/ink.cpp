/*
 * Measures a drawing by rendering it and looking for pixels that are not fully transparent, first
 * coarsely over a wide area, then finely around what was found.
 */
#include "tools/press/ink.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "stage/library/drawings.h"

namespace merrimix {
namespace {

/// Draws the part of the body within `window`, `scale` pixels to the point, and finds its ink.
Rect inkWithin(const std::string& body, const Rect& window, double scale) {
    const std::string svg = Drawings::document(window, body);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 lets the image keep the proportions of the document.
    SDL_Surface* surface =
        IMG_LoadSizedSVG_RW(source, static_cast<int>(std::lround(window.width * scale)), 0);
    SDL_RWclose(source);
    if (!surface) return {};

    // The box starts inside out, so the first inked pixel sets every side. Without ink its width
    // and height come out negative.
    int left = surface->w, right = 0, top = surface->h, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // The fourth byte of a pixel is its alpha; even a faint edge counts as ink.
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    SDL_FreeSurface(surface);
    return {window.x + left / scale, window.y + top / scale, (right - left) / scale, (bottom - top) / scale};
}

}  // namespace

Rect inkBox(const std::string& body) {
    constexpr double kCoarse = 4;  // points to the pixel
    const Rect rough = inkWithin(body, {-800, -600, 2400, 1400}, 1 / kCoarse);
    if (rough.empty()) return {};
    // The rough edges are only as exact as a pixel of 4 points, hence 16 points more each way.
    const Rect window = Rect::around(rough.centre(), rough.width + 4 * kCoarse, rough.height + 4 * kCoarse);
    return inkWithin(body, window, std::max(window.width, window.height) > 300 ? 1 : 2);
}

}  // namespace merrimix
