#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// The look `creature`: a small jointed animal. docs/scenery.md describes its keys.
LookKind creatureLook();

}  // namespace merrimix
