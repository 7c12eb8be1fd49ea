#pragma once

#include "tools/rehearse/driver.h"

namespace merrimix {

/// One thing that a small child does instead of answering. None of them leaves the level.
void blunder(Driver& driver, Random& random);

struct MonkeyRun {
    int ticks = 0, bursts = 0;
};

/// Gives `ticks` ticks of random input in all, in bursts of at most `ticksABurst` that start from
/// points all along the game's walkthrough; a burst ends early if she leaves the game. Throws a
/// `Mishap` on a logged error, on a paused game without its overlay, and on a sound that outlives
/// the game.
MonkeyRun monkey(const std::string& game, std::uint64_t seed, int ticks, int ticksABurst = 250);

}  // namespace merrimix
