#pragma once

#include <cstdint>
#include <span>

#include "platform/sdl.h"
#include "stage/geometry.h"

namespace merrimix {

/// Pixels of a sprite as 0xAARRGGBB with straight alpha, row after row.
struct Pixels {
    std::span<const std::uint32_t> data;
    int width = 0, height = 0;
};

/// Draws `source`, or where it has no pixels a rectangle of `tint`, through `matrix` from its pixels to
/// those of `target`, within `clip`: the pixel whose middle each of the target's middles maps to, times
/// `tint`, blended as SDL blends, or copied with `blend` off. The target's pixels are 32 bits with red,
/// green and blue in that order from the top byte down, as SDL's own software draws on; false for any
/// other. SDL's software renderer draws turned shapes as triangles, at many times the cost.
bool drawTurned(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                SDL_Color tint, bool blend);

}  // namespace merrimix
