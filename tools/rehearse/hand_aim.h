#pragma once

#include <set>
#include <string>

#include "tools/rehearse/driver.h"

namespace merrimix {

/// What a whole walk of a game finds when a child presses, or lets go, where the hint hand's ring is
/// rather than where the walkthrough's zone has its middle.
struct HandAim {
    int checked = 0;  ///< taps and drops made while the hand pointed somewhere on the stage
    /// Each tap that the ring would not give to the thing to be tapped, or made while the hand's frame
    /// points at an instance that is not there, and each drop whose place the ring lies outside, with the
    /// level, the hand's frame and the ring's point.
    std::set<std::string> missed;
};

/// Walks `game` from its start with the hint hand `hand`, and holds each tap and drop against its ring.
HandAim aimOfTheHand(Driver& driver, const std::string& game, const std::string& hand = "hand1");

}  // namespace merrimix
