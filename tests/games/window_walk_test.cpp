// A walk in a real window: the app runs on the window's own clock, and what the child does reaches it
// only through the window's input.

#include "tools/rehearse/window_walk.h"

#include <gmock/gmock.h>

#include <sstream>

namespace merrimix {
namespace {

using testing::ContainsRegex;

TEST(WindowWalk, PlaysTheGameThroughTheWindowsInputAndSaysWhatItHolds) {
    std::ostringstream said;
    walkInWindow("Sample", 1, said);  // its welcome screen, the level with a drop, its box and the win
    const std::string memory = " [1-9][0-9.]* MiB";
    EXPECT_THAT(said.str(), ContainsRegex("level 1: resident" + memory + " settled, at most" + memory +
                                          "; the process's most so far" + memory));
    EXPECT_THAT(said.str(), ContainsRegex("\nbox 1: resident"));
    EXPECT_THAT(said.str(), ContainsRegex("\nSample won: resident" + memory));
}

}  // namespace
}  // namespace merrimix
