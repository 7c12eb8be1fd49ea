/*
 * Turns drawings and plain fills into bitmaps at a given scale, and makes a soft halo from a
 * bitmap's alpha. For a drawing, the grid is worked out first, then its rows are filled from the
 * SVG, all at once or in bands, and last the faint pixels are given colours from their neighbours.
 * That last step looks at the rows above and below, so whoever fills bands must call `bleed` once
 * they are all in.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/drawing_libraries.h"
#include "platform/sdl.h"
#include "stage/library/drawings.h"
#include "stage/log.h"

namespace merrimix {
namespace {

/// The pixel grid goes through the shape's origin, so a backdrop lands on the window pixel for pixel.
Grid covering(const Rect& box, double scale) {
    // Rounds outwards and adds a clear pixel on each side. A box from 0 to 100 at scale 1.5 gives
    // a left of -1 and a width of 152.
    const int left = static_cast<int>(std::floor(box.x * scale)) - 1;
    const int top = static_cast<int>(std::floor(box.y * scale)) - 1;
    return {left, top, static_cast<int>(std::ceil(box.right() * scale)) + 1 - left,
            static_cast<int>(std::ceil(box.bottom() * scale)) + 1 - top};
}

std::string bodyOf(const std::string& svg) {
    // The first closing bracket must be that of the opening svg tag; with a prolog before it, the
    // tag would stay in the body.
    const std::size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

/// Averages the alpha of `count` pixels, `step` apart, over `reach` pixels to either side.
void blurLine(Colour* first, int count, int step, int reach) {
    std::vector<int> sums(static_cast<std::size_t>(count) + 1);
    int* const sumBefore = sums.data();
    // Running sums make the cost the same for any reach. They are complete before the first alpha
    // is overwritten, so the line can be blurred in place.
    for (int i = 0; i < count; ++i) sumBefore[i + 1] = sumBefore[i] + first[i * step].a;
    for (int i = 0; i < count; ++i) {
        // What lies past either end counts as clear, since the divisor stays the full span: with a
        // reach of 1, alphas 0, 255, 0 become 85, 85, 85.
        const int sum = sumBefore[std::min(i + reach + 1, count)] - sumBefore[std::max(i - reach, 0)];
        first[i * step].a = static_cast<std::uint8_t>(sum / (2 * reach + 1));
    }
}

}  // namespace

// Pixels start as clear white, so code that sets only the alpha, as the halo does, gets a white
// shape.
Bitmap::Bitmap(int left, int top, int width, int height, double scale)
    : left(left),
      top(top),
      width(width),
      height(height),
      scale(scale),
      pixels(static_cast<std::size_t>(width * height), Colour{255, 255, 255, 0}) {}

Bitmap rasterise(const Drawing& drawing, double scale) {
    std::string fault;
    Bitmap bitmap = rasterise(drawing, scale, fault);
    if (!fault.empty()) logError(fault);
    return bitmap;
}

Bitmap rasterise(const Drawing& drawing, double scale, std::string& fault) {
    Bitmap bitmap = canvasFor(drawing, scale);
    if (!rasteriseRows(drawing, bitmap, 0, bitmap.height, fault)) return {};
    bleed(bitmap);
    return bitmap;
}

Bitmap canvasFor(const Drawing& drawing, double scale) {
    return {gridFor(drawing, scale), scale};
}

Grid gridFor(const Drawing& drawing, double scale) {
    return covering(drawing.viewBox(), scale);
}

bool rasteriseRows(const Drawing& drawing, Bitmap& bitmap, int first, int end, std::string& fault) {
    const Rect page = drawing.viewBox();  // the body is measured from this corner
    const Rect whole = Matrix::moved({-page.x, -page.y}).apply(bitmap.box());
    // A band is cut out of the page in the drawing's units: rows 100 to 200 at scale 2 start 50
    // below the top and are 50 high.
    const Rect window = first == 0 && end == bitmap.height ? whole
                                                           : Rect{whole.x, whole.y + first / bitmap.scale,
                                                                  whole.width, (end - first) / bitmap.scale};
    const std::string svg = Drawings::document(window, bodyOf(drawing.svg));
    const Owned<SDL_RWops> stream(streamOf(svg));
    // The height of 0 leaves it to follow from the width, in proportion.
    const Owned<SDL_Surface> surface(drawingLibraries().loadSizedSvg(stream.get(), bitmap.width, 0));
    if (!surface) {
        fault = "cannot draw " + drawing.name + ": " + SDL_GetError();
        return false;
    }
    // Rounding may make the surface a little smaller or larger than the band, so only what both
    // share is copied; the rest stays clear. Rows go one by one because the surface's pitch may
    // exceed their length.
    const auto rowBytes = static_cast<std::size_t>(std::min(bitmap.width, surface->w)) * sizeof(Colour);
    for (int y = 0; y < std::min(end - first, surface->h); ++y)
        std::memcpy(&bitmap.at(0, first + y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    return true;
}

// Gives a faint pixel the colour of its most opaque neighbour but keeps its alpha, so that
// smoothing between pixels mixes in no stray colour. As no alpha changes, the choice of neighbour
// does not depend on the order of the walk.
void bleed(Bitmap& bitmap) {
    constexpr int kFaint = 8;  // below this, rounding has lost the pixel's own colour
    for (int y = 0; y < bitmap.height; ++y) {
        const int above = std::max(y - 1, 0), below = std::min(y + 1, bitmap.height - 1);
        for (int x = 0; x < bitmap.width; ++x) {
            Colour& pixel = bitmap.at(x, y);
            if (pixel.a >= kFaint) continue;
            const Colour* best = &pixel;
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
                for (int row = above; row <= below; ++row)
                    if (bitmap.at(column, row).a > best->a) best = &bitmap.at(column, row);
            pixel = {best->r, best->g, best->b, pixel.a};
        }
    }
}

Bitmap rasterise(const Fill& fill, double scale) {
    Bitmap bitmap(covering(fill.rect, scale), scale);
    // Leaves the clear border that `covering` added. The fill's own colour is not used here.
    for (int y = 1; y < bitmap.height - 1; ++y)
        for (int x = 1; x < bitmap.width - 1; ++x) bitmap.at(x, y) = kWhite;
    return bitmap;
}

Bitmap haloOf(const Bitmap& shape, int radius) {
    // The two blurs together reach `radius` pixels, so one clear pixel remains around them: a
    // radius of 5 blurs by 2, then 3, within a margin of 6.
    const int margin = radius + 1;
    Bitmap halo(shape.left - margin, shape.top - margin, shape.width + 2 * margin, shape.height + 2 * margin,
                shape.scale);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) halo.at(x + margin, y + margin).a = shape.at(x, y).a;
    for (int reach : {radius / 2, radius - radius / 2}) {
        for (int y = 0; y < halo.height; ++y) blurLine(&halo.at(0, y), halo.width, 1, reach);
        // A step of one row's width walks down a column.
        for (int x = 0; x < halo.width; ++x) blurLine(&halo.at(x, 0), halo.height, halo.width, reach);
    }
    // A blur leaves the outline half clear; the halo should be solid there.
    constexpr int kStrength = 3;
    // Alphas of 85 and more become solid; the cap keeps larger products from wrapping round in a
    // byte.
    for (Colour& pixel : halo.pixels) pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.a * kStrength));
    return halo;
}

}  // namespace merrimix
