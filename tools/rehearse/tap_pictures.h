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
    /// Those taps where the green arrow or the dashed bow of a carry showed too.
    std::set<std::string> withACarryMark;
    /// Taps that took nothing up, made where no finger showed and a carry's arrow or bow did: a tap that
    /// reads as a carry.
    std::set<std::string> aloneUnderACarry;
};

/// Walks `game` from its start, and at each tap looks at what the stage draws.
TapPictures picturesOfTheTaps(Driver& driver, const std::string& game);

}  // namespace merrimix
