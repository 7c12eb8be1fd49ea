/*
 * Each call adds a stroke with the painter's current state, unless nothing of it could show.
 */
#include "stage/picture.h"

namespace merrimix {

void Painter::draw(const DrawingPtr& drawing) const {
    if (drawing && alpha > 0 && matrix.apply(drawing->box).overlaps(view))
        picture.push_back({drawing, matrix, alpha, tint, {}, view});
}

void Painter::draw(const Text& text) const {
    // Text carries no box to hold against the view, so only its matrix can rule it out.
    if (!text.text.empty() && alpha > 0 && !matrix.apply(kStageRect).empty())
        picture.push_back({text, matrix, alpha, tint, {}, view});
}

void Painter::draw(const Fill& fill) const {
    if (alpha > 0 && matrix.apply(fill.rect).overlaps(view))
        picture.push_back({fill, matrix, alpha, tint, {}, view});
}

}  // namespace merrimix
