#pragma once

#include "flow/statics.h"

namespace merrimix::acornby {

/// What the bedroom hands on to the farm, which goes on with its clock, score and bar.
struct AcornbyStatics : Statics {
    int levelScore1 = 0;
    int barFrame = 0;
    int cntTime = 0;  ///< seconds

    void resetScore() override {
        Statics::resetScore();
        levelScore1 = barFrame = cntTime = 0;
    }
};

}  // namespace merrimix::acornby
