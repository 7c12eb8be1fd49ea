#pragma once

#include <optional>
#include <vector>

#include "stage/random.h"

namespace merrimix {

/// Takes a random one out of `pool`; none once it is empty.
template <class Thing>
std::optional<Thing> drawWithoutRepeat(std::vector<Thing>& pool, Random& random) {
    if (pool.empty()) return {};
    const auto drawn = pool.begin() + random.below(static_cast<int>(pool.size()));
    Thing thing = std::move(*drawn);
    pool.erase(drawn);
    return thing;
}

}  // namespace merrimix
