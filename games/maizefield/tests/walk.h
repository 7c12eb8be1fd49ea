#pragma once

#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::maizefield {

/// A level's walk, with this game's hint hand, resting bubbles and the box's strip, which leads on to
/// the next level.
inline Walkthrough walkthrough(int level, int score, std::vector<Answer> answers) {
    Walkthrough walk{"Maizefield", level, "Step" + std::to_string(level) + "_Maizefield", score,
                     std::move(answers)};
    walk.hand = "hand";
    walk.boxNext = "stat" + std::to_string(level + 1);
    return walk;
}

/// The task box in the middle of a level: its coin goes to the stars.
inline Answer taskBox() {
    return {.when = [](Driver& driver) { return driver.shows("taskUp") && driver.get("taskUp").at("endL"); },
            .tap = "btnNextTS"};
}

}  // namespace merrimix::maizefield
