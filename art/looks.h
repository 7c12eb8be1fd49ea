#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// The kinds of look that the shared art adds to a library.
std::vector<LookKind> artLooks();

}  // namespace merrimix
