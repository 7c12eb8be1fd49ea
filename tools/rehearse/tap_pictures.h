#pragma once

#include <set>
#include <string>

#include "tools/rehearse/driver.h"

namespace merrimix {

/// What a whole walk of a game finds in the pictures of its taps.
struct TapPictures {
    int taps = 0;  ///< taps made while a tapping finger showed on the stage
    /// Each of those taps, as its level and the thing tapped, where no golden arrow showed what the tap
    /// makes.
    std::set<std::string> withoutWhatItMakes;
};

/// Walks `game` from its start, and at each tap looks at what the stage draws.
TapPictures picturesOfTheTaps(Driver& driver, const std::string& game);

}  // namespace merrimix
