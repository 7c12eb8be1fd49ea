#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "stage/picture.h"

namespace merrimix {

/// Where a shape's pixels lie, `left` and `top` pixels from its origin, and how many there are.
struct Grid {
    int left = 0, top = 0, width = 0, height = 0;
};

/// True if every pixel of `area`, in the shape's own points, is solid or nearly so, `alpha(x, y)`
/// telling a pixel's alpha by its column and row in the grid; of the grid's rows from `first` to before
/// `end` alone, if given, false still where the area reaches beyond the grid.
template <typename Alpha>
bool solidIn(const Grid& grid, double scale, const Rect& area, Alpha alpha, int first = 0,
             int end = std::numeric_limits<int>::max());

/// A shape as pixels, with straight alpha. Clear pixels beside the ink have the ink's colour, so
/// that smoothing does not darken the edge.
struct Bitmap {
    Bitmap() = default;
    /// A clear white bitmap whose first pixel is `left` and `top` pixels from the shape's origin.
    Bitmap(int left, int top, int width, int height, double scale);
    Bitmap(const Grid& grid, double scale) : Bitmap(grid.left, grid.top, grid.width, grid.height, scale) {}

    int left = 0, top = 0, width = 0, height = 0;
    double scale = 1;  ///< pixels to the point
    std::vector<Colour> pixels;

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// What the pixels cover, in the shape's own points.
    Rect box() const { return {left / scale, top / scale, width / scale, height / scale}; }
    bool opaqueIn(const Rect& area) const {
        return solidIn({left, top, width, height}, scale, area, [&](int x, int y) { return at(x, y).a; });
    }
};

template <typename Alpha>
bool solidIn(const Grid& grid, double scale, const Rect& area, Alpha alpha, int first, int end) {
    const auto pixel = [&](double points) { return static_cast<int>(std::floor(points * scale + 1e-6)); };
    const int x0 = pixel(area.x) - grid.left, x1 = pixel(area.right()) - grid.left;
    const int y0 = pixel(area.y) - grid.top, y1 = pixel(area.bottom()) - grid.top;
    if (x0 < 0 || y0 < 0 || x1 > grid.width || y1 > grid.height) return false;
    constexpr int kSolid = 250;  // where two shapes meet, their smoothed edges do not quite add up
    for (int y = std::max(y0, first); y < std::min(y1, end); ++y)
        for (int x = x0; x < x1; ++x)
            if (alpha(x, y) < kSolid) return false;
    return true;
}

/// An empty bitmap if the drawing cannot be read.
Bitmap rasterise(const Drawing& drawing, double scale);
/// The same, safe to call from several threads at once: a fault is kept in `fault`, not logged.
Bitmap rasterise(const Drawing& drawing, double scale, std::string& fault);
/// The clear bitmap that the drawing is rasterised into at that scale.
Bitmap canvasFor(const Drawing& drawing, double scale);
/// Where that bitmap lies, without making it.
Grid gridFor(const Drawing& drawing, double scale);
/// Draws the rows from `first` to before `end` of a bitmap made by `canvasFor`, and nothing else of it,
/// so that several threads can share one bitmap's rows. False, with the fault, if it cannot.
bool rasteriseRows(const Drawing& drawing, Bitmap& bitmap, int first, int end, std::string& fault);
/// Gives each clear pixel the colour of its most solid neighbour; last, once all rows are drawn.
void bleed(Bitmap& bitmap);
/// In white.
Bitmap rasterise(const Fill& fill, double scale);
/// A soft white halo that reaches `radius` pixels beyond the ink.
Bitmap haloOf(const Bitmap& shape, int radius);

}  // namespace merrimix
