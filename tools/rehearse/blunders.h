#pragma once

#include "tools/rehearse/driver.h"

namespace merrimix {

/// One thing that a small child does instead of answering. None of them leaves the level.
void blunder(Driver& driver, Random& random);

/// Gives `ticks` ticks of random input in all, in bursts that start from points all along the game's
/// walkthrough. Throws a `Mishap` on a logged error, on a paused game without its overlay, and on a
/// sound that outlives the game.
void monkey(const std::string& game, std::uint64_t seed, int ticks);

}  // namespace merrimix
