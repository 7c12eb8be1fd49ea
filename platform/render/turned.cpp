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

/// a * b / 255, rounded, for the two bytes at bits 0 and 16 of `pair` at once: the same as `times`
/// on each, as neither half can carry into the other.
inline std::uint32_t timesPair(std::uint32_t pair, std::uint32_t b) {
    const std::uint32_t product = pair * b + 0x00800080U;
    return ((product + ((product >> 8) & 0x00FF00FFU)) >> 8) & 0x00FF00FFU;
}

/// `colour` times `tint`, channel by channel.
inline std::uint32_t tinted(std::uint32_t colour, SDL_Color tint) {
    return (times(colour >> 24, tint.a) << 24) | (times((colour >> 16) & 255, tint.r) << 16) |
           (times((colour >> 8) & 255, tint.g) << 8) | times(colour & 255, tint.b);
}

/// `colour`, of straight alpha, over `under`: each channel is colour times alpha plus under times the
/// rest, and alpha is alpha plus under's times the rest. Red with blue, and green with alpha, are worked
/// out in pairs; for alpha, the colour's side is 255 times alpha.
inline std::uint32_t over(std::uint32_t colour, std::uint32_t under) {
    const std::uint32_t alpha = colour >> 24, rest = 255 - alpha;
    const std::uint32_t redBlue =
        timesPair(colour & 0x00FF00FFU, alpha) + timesPair(under & 0x00FF00FFU, rest);
    const std::uint32_t greenAlpha =
        timesPair(((colour >> 8) & 0xFFU) | 0x00FF0000U, alpha) + timesPair((under >> 8) & 0x00FF00FFU, rest);
    return redBlue | (greenAlpha << 8);
}

/// One row's pixels from `first` to before `end`, the source point moving by a step a pixel.
template <bool kSolid, bool kTinted, bool kBlend, bool kClamped>
void drawPixels(const Pixels& source, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v,
                std::int64_t stepU, std::int64_t stepV, std::uint32_t solidColour, SDL_Color tint,
                std::uint32_t opaque) {
    const int width = kSolid ? 1 : source.width, height = kSolid ? 1 : source.height;
    for (int x = first; x < end; ++x, u += stepU, v += stepV) {
        std::uint32_t colour = solidColour;
        if constexpr (!kSolid) {
            int column = static_cast<int>(u >> 16), line = static_cast<int>(v >> 16);
            if constexpr (kClamped) {
                column = std::clamp(column, 0, width - 1);
                line = std::clamp(line, 0, height - 1);
            }
            colour = source.data[static_cast<std::size_t>(line) * width + column];
            if constexpr (kTinted && kBlend) {
                if ((colour >> 24) == 0)
                    continue;  // clear however it is tinted, and blending it changes nothing
            }
            if constexpr (kTinted) colour = tinted(colour, tint);
        }
        const std::uint32_t alpha = colour >> 24;
        if (!kBlend || alpha == 255) {
            row[x] = colour | opaque;
        } else if (alpha != 0) {
            row[x] = over(colour, row[x]);
        }
    }
}

/// One row's pixels from `first` to before `end`, the source point moving by a step a pixel. Where
/// both ends read inside the source, so does every pixel between, and none needs to be held to it.
template <bool kSolid, bool kTinted, bool kBlend>
void drawRow(const Pixels& source, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v,
             std::int64_t stepU, std::int64_t stepV, std::uint32_t solidColour, SDL_Color tint,
             std::uint32_t opaque) {
    if (first >= end) return;
    const std::int64_t last = end - 1 - first;
    const auto inside = [](std::int64_t at, int size) { return at >= 0 && (at >> 16) < size; };
    const bool clamped = !kSolid && !(inside(u, source.width) && inside(u + last * stepU, source.width) &&
                                      inside(v, source.height) && inside(v + last * stepV, source.height));
    if (clamped)
        drawPixels<kSolid, kTinted, kBlend, true>(source, row, first, end, u, v, stepU, stepV, solidColour,
                                                  tint, opaque);
    else
        drawPixels<kSolid, kTinted, kBlend, false>(source, row, first, end, u, v, stepU, stepV, solidColour,
                                                   tint, opaque);
}

/// The same, blended, skipping what lies outside the ink. The run of pixels that reads one source row
/// (or, turned further, one column) is found at once, and within it the pixels that lie in that row's
/// runs of ink; the rest are clear, and blending them would change nothing.
template <bool kTinted, bool kByColumn>
void drawInk(const Pixels& source, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v,
             std::int64_t stepU, std::int64_t stepV, std::uint32_t solidColour, SDL_Color tint,
             std::uint32_t opaque) {
    // "Along" runs with the runs of ink, "across" from one line of them to the next.
    const int along = kByColumn ? source.height : source.width;
    const int lines = kByColumn ? source.width : source.height;
    const std::size_t firstLine = kByColumn ? static_cast<std::size_t>(source.ink->rows) : 0;
    const std::int64_t stepAlong = kByColumn ? stepV : stepU, stepAcross = kByColumn ? stepU : stepV;
    for (int x = first; x < end;) {
        const std::int64_t at = kByColumn ? v : u, across = kByColumn ? u : v;
        const int line = std::clamp(static_cast<int>(across >> 16), 0, lines - 1);
        // Pixels from x on read `line` until they leave it, and for ever where they lie beyond an edge.
        std::int64_t run = end - x;
        if (stepAcross > 0 && (across >> 16) < lines - 1)
            run = ((static_cast<std::int64_t>(line) + 1) * 65536 - across + stepAcross - 1) / stepAcross;
        else if (stepAcross < 0 && (across >> 16) > 0)
            run = (across - static_cast<std::int64_t>(line) * 65536) / -stepAcross + 1;
        run = std::clamp<std::int64_t>(run, 1, end - x);

        // Pixels are clamped as they are read, so an edge pixel stands for all beyond it.
        std::int64_t from = 0, to = 0;
        const auto atLeast = [&](std::int64_t bound) {  // keeps the pixels at `bound` or after
            if (stepAlong == 0) {
                if (at < bound) to = 0;
            } else if (stepAlong > 0) {
                from = std::max(from, at >= bound ? 0 : (bound - at + stepAlong - 1) / stepAlong);
            } else {
                to = std::min(to, at < bound ? 0 : (at - bound) / -stepAlong + 1);
            }
        };
        const auto below = [&](std::int64_t bound) {  // keeps the pixels before `bound`
            if (stepAlong == 0) {
                if (at >= bound) to = 0;
            } else if (stepAlong > 0) {
                to = std::min(to, at >= bound ? 0 : (bound - at + stepAlong - 1) / stepAlong);
            } else {
                from = std::max(from, at < bound ? 0 : (at - bound) / -stepAlong + 1);
            }
        };
        for (const InkSpan ink : source.ink->runsOf(firstLine + static_cast<std::size_t>(line))) {
            from = 0;
            to = run;
            if (ink.first > 0) atLeast(static_cast<std::int64_t>(ink.first) * 65536);
            if (ink.end < along) below(static_cast<std::int64_t>(ink.end) * 65536);
            if (from < to)
                drawRow<false, kTinted, true>(source, row, x + static_cast<int>(from),
                                              x + static_cast<int>(to), u + from * stepU, v + from * stepV,
                                              stepU, stepV, solidColour, tint, opaque);
        }
        x += static_cast<int>(run);
        u += run * stepU;
        v += run * stepV;
    }
}

using RowDrawer = void (*)(const Pixels&, std::uint32_t*, int, int, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t, std::uint32_t, SDL_Color, std::uint32_t);

enum class Skip { Nothing, ByRow, ByColumn };

RowDrawer rowDrawer(bool solid, bool tinted, bool blend, Skip skip) {
    if (!solid && blend && skip == Skip::ByRow) return tinted ? drawInk<true, false> : drawInk<false, false>;
    if (!solid && blend && skip == Skip::ByColumn) return tinted ? drawInk<true, true> : drawInk<false, true>;
    if (solid) return blend ? drawRow<true, false, true> : drawRow<true, false, false>;
    if (tinted) return blend ? drawRow<false, true, true> : drawRow<false, true, false>;
    return blend ? drawRow<false, false, true> : drawRow<false, false, false>;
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

void tintPixels(std::span<const std::uint32_t> pixels, std::span<std::uint32_t> to, SDL_Color tint) {
    for (std::size_t i = 0; i < pixels.size() && i < to.size(); ++i) to[i] = tinted(pixels[i], tint);
}

Ink inkOf(const Pixels& pixels) {
    const int width = pixels.width, height = pixels.height;
    if (width <= 0 || height <= 0 || pixels.data.size() < static_cast<std::size_t>(width) * height) return {};
    // A gap shorter than this is drawn over: skipping it would cost more than blending its clear pixels.
    constexpr int kLeastGap = 4;
    Ink ink{.rows = height,
            .leastSum = width + height,
            .leastDifference = width,
            .mostDifference = -height,
            .firstColumn = width,
            .firstRow = height};
    ink.firstRun.reserve(static_cast<std::size_t>(width + height) + 1);
    // Each column's open run, if any, and the runs that it has ended.
    std::vector<InkSpan> open(static_cast<std::size_t>(width), {0, 0});
    std::vector<std::vector<InkSpan>> columns(static_cast<std::size_t>(width));
    // Takes the pixel at `at` into the run, or ends the run before it.
    const auto extend = [](InkSpan& run, int at, std::vector<InkSpan>& ended) {
        if (run.end > run.first && at - run.end >= kLeastGap) {
            ended.push_back(run);
            run = {};
        }
        if (run.end == run.first) run.first = static_cast<std::uint16_t>(at);
        run.end = static_cast<std::uint16_t>(at + 1);
    };
    for (int y = 0; y < height; ++y) {
        ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
        const std::uint32_t* line = pixels.data.data() + static_cast<std::size_t>(y) * width;
        InkSpan run{};
        int first = -1;  // the row's first pixel with ink
        for (int x = 0; x < width; ++x) {
            if ((line[x] >> 24) == 0) continue;
            if (first < 0) first = x;
            extend(run, x, ink.runs);
            extend(open[x], y, columns[x]);
            ink.leastSum = std::min(ink.leastSum, x + y);
            ink.mostSum = std::max(ink.mostSum, x + y);
            ink.leastDifference = std::min(ink.leastDifference, x - y);
            ink.mostDifference = std::max(ink.mostDifference, x - y);
        }
        if (run.end > run.first) {
            // The row's last run ends after its last pixel with ink.
            ink.runs.push_back(run);
            ink.firstColumn = std::min(ink.firstColumn, first);
            ink.endColumn = std::max<int>(ink.endColumn, run.end);
            ink.firstRow = std::min(ink.firstRow, y);
            ink.endRow = y + 1;
        }
    }
    for (int x = 0; x < width; ++x) {
        ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
        ink.runs.insert(ink.runs.end(), columns[x].begin(), columns[x].end());
        if (open[x].end > open[x].first) ink.runs.push_back(open[x]);
    }
    ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
    if (ink.mostSum < 0) ink.leastSum = ink.leastDifference = ink.firstColumn = ink.firstRow = 0;
    return ink;
}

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
    const bool tinting = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // Where a source row (or column) is read many pixels at a time, its ink is worth looking up. Turned
    // further, a row's pixels read a line each for only a few, and finding where each few meet the ink
    // costs more than blending the clear ones, which the bounds below mostly leave out anyway.
    constexpr std::int64_t kMostStep = 65536 / 16;
    const bool inked = !solid && source.ink && source.ink->rows == height &&
                       source.ink->firstRun.size() == static_cast<std::size_t>(width + height) + 1;
    const Skip skip = !inked                         ? Skip::Nothing
                      : std::abs(stepV) <= kMostStep ? Skip::ByRow
                      : std::abs(stepU) <= kMostStep ? Skip::ByColumn
                                                     : Skip::Nothing;
    const RowDrawer draw = rowDrawer(solid, tinting, blend, skip);
    const std::uint32_t opaque = format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000U : 0;
    // Blended, a clear pixel changes nothing, and none with ink lies outside the bounds of its column
    // plus its row and of its column less its row, a pixel wider each way for rounding. Where each
    // row's pixels enter and leave those bounds moves by the same step from row to row.
    const bool bounded = inked && blend;
    struct Bound {
        double from = -1e9, to = 1e9;  ///< of the first row, in its pixels
        double move = 0;               ///< from row to row
    };
    const auto boundOf = [&](double at, double step, double end, double down) {
        // at + x * step lies within [0, end) on the first row, and `at` grows by `down` a row.
        Bound bound;
        if (step == 0) return down != 0 || (at >= 0 && at < end) ? bound : Bound{1e9, -1e9, 0};
        bound.from = (0 - at) / step;
        bound.to = (end - at) / step;
        if (step < 0) std::swap(bound.from, bound.to);
        bound.move = -down / step;
        return bound;
    };
    Bound sum, difference;
    if (bounded) {
        const Point origin = back.apply(Point{0.5, top + 0.5});
        const double leastSum = source.ink->leastSum - 1, leastDifference = source.ink->leastDifference - 2;
        sum = boundOf(origin.x + origin.y - leastSum, back.a + back.b, source.ink->mostSum + 3 - leastSum,
                      back.c + back.d);
        difference = boundOf(origin.x - origin.y - leastDifference, back.a - back.b,
                             source.ink->mostDifference + 2 - leastDifference, back.c - back.d);
    }
    if (!solid) {
        // The source's lines that the clipped box reads, asked for all at once: read one by one, as
        // the rows come to them, each keeps the drawing waiting on memory in turn.
        const Rect read =
            back.apply(Rect{static_cast<double>(left), static_cast<double>(top),
                            static_cast<double>(right - left), static_cast<double>(bottom - top)});
        const int firstColumn = std::max(0, static_cast<int>(std::floor(read.x)));
        const int endColumn = std::min(width, static_cast<int>(std::ceil(read.right())) + 1);
        const int endLine = std::min(height, static_cast<int>(std::ceil(read.bottom())) + 1);
        constexpr int kPixelsALine = 64 / sizeof(std::uint32_t);
        for (int line = std::max(0, static_cast<int>(std::floor(read.y)));
             line < endLine && firstColumn < endColumn; ++line) {
            const std::uint32_t* const from = source.data.data() + static_cast<std::size_t>(line) * width;
            for (int column = firstColumn; column < endColumn; column += kPixelsALine)
                __builtin_prefetch(from + column);
            __builtin_prefetch(from + endColumn - 1);
        }
    }
    SDL_LockSurface(&target);
    for (int y = top; y < bottom; ++y) {
        // The source point under the middle of the row's pixel 0; it moves by (back.a, back.b) a pixel.
        const Point start = back.apply(Point{0.5, y + 0.5});
        double from = left, to = right;
        keepWithin(start.x, back.a, width, from, to);
        keepWithin(start.y, back.b, height, from, to);
        const int first = std::max(left, static_cast<int>(std::ceil(from)));
        int end = std::min(right, static_cast<int>(std::ceil(to)));
        if (first >= end) continue;
        // The source point is found at the row's first pixel, and stepped from there, also to the
        // pixels that the ink's bounds leave: a start found elsewhere may round to another pixel.
        std::int64_t u = std::llround((start.x + first * back.a) * kOne);
        std::int64_t v = std::llround((start.y + first * back.b) * kOne);
        int inkedFirst = first;
        if (bounded) {
            const double rows = y - top;  // what adding up may lose is far within the pixel to spare
            from = std::max({from, sum.from + rows * sum.move, difference.from + rows * difference.move});
            to = std::min({to, sum.to + rows * sum.move, difference.to + rows * difference.move});
            inkedFirst = std::max(first, static_cast<int>(std::ceil(from)));
            end = std::min(end, static_cast<int>(std::ceil(to)));
            if (inkedFirst >= end) continue;
            u += (inkedFirst - first) * stepU;
            v += (inkedFirst - first) * stepV;
        }
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        draw(source, row, inkedFirst, end, u, v, stepU, stepV, solidColour, tint, opaque);
    }
    SDL_UnlockSurface(&target);
    return true;
}

}  // namespace merrimix
