#pragma once

#include <vector>

#include "art/puppet/wardrobe.h"

namespace merrimix::puppet {

/// An expression. Its parts are drawn around the middle of a child's head.
struct Face {
    DrawingPtr eye;
    bool open = false;               ///< the eyes have irises, and blink
    Point brow;                      ///< how far the brows are raised, and their slant in degrees
    std::vector<DrawingPtr> mouths;  ///< shown in turn
    DrawingPtr over;                 ///< lies on the face, such as streams of tears
    DrawingPtr tear;                 ///< drips from both eyes
    DrawingPtr sign;                 ///< floats up beside the head

    /// Reads "face.NAME".
    static Face read(const Value& name, const Wardrobe& wardrobe);
};

/// The parts of a face that stay the same in every expression.
struct Features {
    DrawingPtr iris, lid, lashes, brow, cheeks;

    /// `gaze` runs from -1 to 1 both ways.
    void paintEyes(const Painter& painter, const Face& face, Point gaze, double eyeSize, bool blinking) const;
};

/// Paints the mouth and what goes with the expression, as they are after `ticks`.
void paintExpression(const Painter& painter, const Face& face, int ticks);

}  // namespace merrimix::puppet
