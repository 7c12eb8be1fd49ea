#pragma once

#include "stage/picture.h"

namespace merrimix {

class Clip;

/// What a clip draws under its children. One look serves every instance of a symbol, so it keeps
/// no state: whatever moves is a function of the clip's frame, age and traits.
class Look {
public:
    virtual ~Look() = default;

    virtual void paint(const Painter& painter, const Clip& clip) const = 0;
    /// The box that presses and drop tests use, in the clip's own coordinates.
    virtual Rect bounds() const = 0;
};

}  // namespace merrimix
