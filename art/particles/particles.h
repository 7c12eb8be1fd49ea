#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// The look `particles`: many small drawings that fall or twinkle. docs/scenery.md describes its keys.
LookKind particlesLook();

}  // namespace merrimix
