#pragma once

#include "tools/rehearse/walkthrough.h"

namespace merrimix::chimeborn {

/// A step's walk, with this game's resting labels.
inline Walkthrough walkthrough(int step, int score, std::vector<Answer> answers) {
    Walkthrough walk{"Chimeborn", step, "Step" + std::to_string(step) + "_Chimeborn", score,
                     std::move(answers)};
    walk.bubbleRest = "end";
    return walk;
}

}  // namespace merrimix::chimeborn
