#pragma once

#include "tools/rehearse/walkthrough.h"

namespace merrimix::chimeborn {

/// The picture in a bubble, the thing to tap and the place to drop it.
inline Answer asked(std::string code, std::string tap, std::string drop = "", std::string bubble = "hint") {
    return {
        .asks = std::move(code), .tap = std::move(tap), .drop = std::move(drop), .bubble = std::move(bubble)};
}

/// A step's walk, with this game's resting labels.
inline Walkthrough walkthrough(int step, int score, std::vector<Answer> answers) {
    Walkthrough walk{"Chimeborn", step, "Step" + std::to_string(step) + "_Chimeborn", score,
                     std::move(answers)};
    walk.bubbleRest = "end";
    return walk;
}

}  // namespace merrimix::chimeborn
