#pragma once

#include "flow/statics.h"

namespace merrimix::chimeborn {

/// Steps 1 and 2 share one clock and one happiness bar.
struct ChimebornStatics : Statics {
    int currentTime = 0;      ///< seconds left on step 1's clock, which step 2 goes on with
    int currentBarFrame = 1;  ///< step 1's bar when it ended
};

}  // namespace merrimix::chimeborn
