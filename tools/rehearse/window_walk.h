#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace merrimix {

/// Plays the game through as `Walker` does, but in a real window, as a child at the app would: from
/// the title, through the menu and the game's thumbnail, on the window's own clock. Each press, move and
/// release is put on SDL's queue as the mouse's, and so reaches the stage through the window's own
/// input; a game that is not on the menu is opened by name first, on its welcome screen. Prints to
/// `out` the memory that the process holds in each level and on the box that ends it, and throws a
/// `Mishap` where the walk is stuck or the window is closed before it is over.
void walkInWindow(const std::string& game, std::uint64_t seed, std::ostream& out);

}  // namespace merrimix
