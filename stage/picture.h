#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "stage/geometry.h"

namespace merrimix {

/// One vector picture in one set of colours. Renderers cache their bitmaps by its address, and may
/// free them once a weak pointer to it has expired.
struct Drawing {
    std::string name;
    Rect box;         ///< what the ink covers, around the drawing's origin
    std::string svg;  ///< a whole document whose view box is `box` with kMargin all round

    static constexpr double kMargin = 2;
    Rect viewBox() const {
        return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
    }
};
using DrawingPtr = std::shared_ptr<const Drawing>;

enum class Align { Left, Centre, Right };

/// Lines of text, aligned on the origin and centred on it from top to bottom.
struct Text {
    std::string text;
    double size = 24;  ///< the font's size in points of the stage
    Colour colour = kInk;
    Align align = Align::Centre;

    bool operator==(const Text&) const = default;
};

struct Fill {
    Rect rect;
    Colour colour;

    bool operator==(const Fill&) const = default;
};

/// A soft halo around a shape. It is off while its radius is 0.
struct Glow {
    Colour colour = kWhite;
    double radius = 0;

    bool operator==(const Glow&) const = default;
};

/// One thing to draw, in stage coordinates.
struct Stroke {
    std::variant<DrawingPtr, Text, Fill> what;
    Matrix matrix;  ///< may mirror, turn and scale each axis; renderers may ignore shear
    double alpha = 1;
    Colour tint = kWhite;  ///< multiplies the colours
    Glow halo;             ///< when on, only the shape's halo is drawn, not the shape
    Rect view = kStageRect;
    /// A halo of it, as a glow round a clip that holds it gives it, lies wholly under what that clip
    /// draws over it. As a halo, it changes no pixel, and renderers need not draw it.
    bool haloHidden = false;

    bool operator==(const Stroke&) const = default;
};

/// A whole frame, back to front. Two equal pictures look the same, so the second need not be drawn.
using Picture = std::vector<Stroke>;

/// Adds strokes to a picture. It is a small value: copy it to move, fade or tint what follows.
struct Painter {
    Picture& picture;
    Matrix matrix = {};
    double alpha = 1;
    Colour tint = kWhite;
    Rect view = kStageRect;

    Painter with(const Matrix& inner, double opacity = 1) const {
        return {picture, matrix * inner, alpha * opacity, tint, view};
    }
    /// What falls outside the view, or cannot be seen, is left out.
    void draw(const DrawingPtr& drawing) const;
    void draw(const Text& text) const;
    void draw(const Fill& fill) const;
};

}  // namespace merrimix
