#pragma once

#include "stage/library/library.h"
#include "stage/services.h"

namespace merrimix {

/// The question that is asked before the app is left, in the looks of the app's exit panel.
Question leavingQuestion(Library& library);

}  // namespace merrimix
