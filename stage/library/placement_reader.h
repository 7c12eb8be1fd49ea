#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// Reads how `parent`, whose frames and labels are known, places a node: all of the placement but
/// its symbol. The instances that it names are added to `targets`.
Placement readPlacement(const Value& node, const Symbol& parent, Library& library,
                        std::vector<Value>& targets);

}  // namespace merrimix
