#pragma once

#include <cstdint>

#include "platform/render/turned.h"

namespace merrimix {

/// Writes `from` stretched to `size` into `to`, which holds `size.x * size.y` pixels, smoothed between
/// its pixels as SDL stretches a texture for a copy (`SDL_SoftStretchLinear`), pixel for pixel, and
/// several times faster: each of the source's rows that a row of the result reads is weighed once, not
/// once for each pixel. False, with nothing written, where it cannot be told to come out as SDL's, as
/// for a source of fewer than two pixels across or down, or where SDL was found to stretch otherwise.
bool stretchLikeSdl(const Pixels& from, SDL_Point size, std::uint32_t* to);

}  // namespace merrimix
