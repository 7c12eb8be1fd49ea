#include "platform/render/turned.h"

#include <algorithm>
#include <cmath>

namespace merrimix {
namespace {

/// a * b / 255, rounded, for bytes.
inline std::uint32_t times(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Narrows [from, to) to the xs of a row at which `at + x * step` lies within [0, end).
void keepWithin(double at, double step, double end, double& from, double& to) {
    if (step == 0) {
        if (at < 0 || at >= end) to = from;
        return;
    }
    double first = (0 - at) / step, last = (end - at) / step;
    if (step < 0) std::swap(first, last);
    from = std::max(from, first);
    to = std::min(to, last);
}

}  // namespace

bool drawTurned(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                SDL_Color tint, bool blend) {
    const Uint32 format = target.format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool solid = source.data.empty();
    const int width = solid ? 1 : source.width, height = solid ? 1 : source.height;
    if (width <= 0 || height <= 0) return true;
    const double det = matrix.a * matrix.d - matrix.b * matrix.c;
    if (det == 0) return true;  // flattened to nothing
    const Matrix back = matrix.inverse();

    // The target's pixels that the source may cover: its corners' box, within the clip and the target.
    const Rect box = matrix.apply(Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
    const int left = std::max({clip.x, 0, static_cast<int>(std::floor(box.x))});
    const int right = std::min({clip.x + clip.w, target.w, static_cast<int>(std::ceil(box.right()))});
    const int top = std::max({clip.y, 0, static_cast<int>(std::floor(box.y))});
    const int bottom = std::min({clip.y + clip.h, target.h, static_cast<int>(std::ceil(box.bottom()))});
    if (left >= right || top >= bottom) return true;

    // Fixed point with 16 bits of fraction steps along a row without drift that matters.
    constexpr double kOne = 65536;
    const std::int64_t stepU = std::llround(back.a * kOne), stepV = std::llround(back.b * kOne);
    const std::uint32_t solidColour =
        (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    SDL_LockSurface(&target);
    for (int y = top; y < bottom; ++y) {
        // The source point under the middle of the row's pixel 0; it moves by (back.a, back.b) a pixel.
        const Point start = back.apply(Point{0.5, y + 0.5});
        double from = left, to = right;
        keepWithin(start.x, back.a, width, from, to);
        keepWithin(start.y, back.b, height, from, to);
        const int first = std::max(left, static_cast<int>(std::ceil(from)));
        const int end = std::min(right, static_cast<int>(std::ceil(to)));
        if (first >= end) continue;
        std::int64_t u = std::llround((start.x + first * back.a) * kOne);
        std::int64_t v = std::llround((start.y + first * back.b) * kOne);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = first; x < end; ++x, u += stepU, v += stepV) {
            std::uint32_t colour = solidColour;
            if (!solid) {
                const int column = std::clamp(static_cast<int>(u >> 16), 0, width - 1);
                const int line = std::clamp(static_cast<int>(v >> 16), 0, height - 1);
                colour = source.data[static_cast<std::size_t>(line) * width + column];
                if (tinted)
                    colour = (times(colour >> 24, tint.a) << 24) |
                             (times((colour >> 16) & 255, tint.r) << 16) |
                             (times((colour >> 8) & 255, tint.g) << 8) | times(colour & 255, tint.b);
            }
            const std::uint32_t alpha = colour >> 24;
            if (!blend || alpha == 255) {
                row[x] = colour | (format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000U : 0);
                continue;
            }
            if (alpha == 0) continue;
            const std::uint32_t under = row[x], rest = 255 - alpha;
            const auto mix = [&](int shift) {
                return (times((colour >> shift) & 255, alpha) + times((under >> shift) & 255, rest)) << shift;
            };
            row[x] = ((alpha + times(under >> 24, rest)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(&target);
    return true;
}

}  // namespace merrimix
