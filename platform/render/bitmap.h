#pragma once

#include <string>
#include <vector>

#include "stage/picture.h"

namespace merrimix {

/// A shape as pixels, with straight alpha. Clear pixels beside the ink have the ink's colour, so
/// that smoothing does not darken the edge.
struct Bitmap {
    Bitmap() = default;
    /// A clear white bitmap whose first pixel is `left` and `top` pixels from the shape's origin.
    Bitmap(int left, int top, int width, int height, double scale);

    int left = 0, top = 0, width = 0, height = 0;
    double scale = 1;  ///< pixels to the point
    std::vector<Colour> pixels;

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// What the pixels cover, in the shape's own points.
    Rect box() const { return {left / scale, top / scale, width / scale, height / scale}; }
    bool opaqueIn(const Rect& area) const;
};

/// An empty bitmap if the drawing cannot be read.
Bitmap rasterise(const Drawing& drawing, double scale);
/// The same, safe to call from several threads at once: a fault is kept in `fault`, not logged.
Bitmap rasterise(const Drawing& drawing, double scale, std::string& fault);
/// The clear bitmap that the drawing is rasterised into at that scale.
Bitmap canvasFor(const Drawing& drawing, double scale);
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
