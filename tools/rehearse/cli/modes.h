#pragma once

#include <iosfwd>
#include <string>

namespace merrimix {

/// Answers each line of `in` with one line: a value, "ok", or "error: " and why. False after any error.
bool converse(std::istream& in, std::ostream& out);

/// Prints the time that the game takes to load, and the times of the ticks and frames of a walk.
void bench(const std::string& game, std::ostream& out);

/// Opens a window on the game; in that level, unless it is 0.
void show(const std::string& game, int level);

}  // namespace merrimix
