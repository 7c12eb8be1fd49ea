#pragma once

#include <functional>
#include <vector>

#include "stage/clip.h"

namespace merrimix::snowvale {

/// A laugh that ends a hold, and what follows it. The clip is looked up anew on each tick.
struct HoldEnd {
    std::function<Clip*()> who;
    const char* label;
    std::function<void()> then;
};

/// Counts a tick of a held laugh. From the `length`th tick on, the first row whose clip shows its label
/// ends the hold, before what follows it, which may hold the next laugh.
void tickHeldLaugh(bool& isHappy, int& happyCnt, int length, const std::vector<HoldEnd>& rows);

}  // namespace merrimix::snowvale
