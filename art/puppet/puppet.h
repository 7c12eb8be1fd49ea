#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// The look `cast`: one jointed puppet that plays every person. docs/art.md describes its keys.
LookKind castLook();

}  // namespace merrimix
