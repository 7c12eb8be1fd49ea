#pragma once

#include <iosfwd>
#include <string>

namespace merrimix {

/// Answers each line of `in` with one line: a value, "ok", or "error: " and why. False after any error.
bool converse(std::istream& in, std::ostream& out);

/// Prints the time that the game takes to load, the times of the ticks and frames of a walk, and the
/// first frame of each level on its own. `software` draws as a window does without a graphics card.
void bench(const std::string& game, bool software, std::ostream& out);

/// Loads every game with a walkthrough in turn, plays a few seconds of its first level and leaves it for
/// the menu, `rounds` times over, with real sound on whatever device there is; prints the memory that
/// the process holds after each round, and how much it grew from the first.
void rounds(int rounds, bool software, std::ostream& out);

/// Opens a window on the game; in that level, unless it is 0. `ended`, the level is played first,
/// undrawn, until the box that it ends on waits for its button, and where that is on the stage is
/// printed.
void show(const std::string& game, int level, bool ended = false);

}  // namespace merrimix
