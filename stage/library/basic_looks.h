#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// The looks that every library knows: `draw`, `text`, `fill` and `zone`.
std::vector<LookKind> basicLooks();

/// Reads [width, height], which lies around the origin, or [x, y, width, height].
Rect readBox(const Value& value);

/// `look`, which may be none, over a drawing that adds nothing to its bounds.
std::shared_ptr<const Look> withUnderlay(std::shared_ptr<const Look> look, DrawingPtr underlay,
                                         Matrix matrix);

}  // namespace merrimix
