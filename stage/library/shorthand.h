#pragma once

#include "stage/library/library.h"

// The short forms of library files, each spelled out as plainer nodes.

namespace merrimix::shorthand {

/// A bare word as `{draw: word}`.
Value asNode(const Value& value);

/// The nodes of a list. Lists inside it are spliced in, and nothings left out.
std::vector<Value> nodesOf(const Value& list);

/// `over` laid on `base`: its keys replace the base's, but its `place` goes on top of the base's.
Value overlaid(Value base, const Value& over);

/// The kind of look that a node asks for, or none.
const LookKind* lookOf(const Value& node, const std::vector<LookKind>& looks);

/// A node's `poses`, `pictures` and `hand` as one node a pose, with what each inherits filled in.
std::vector<Value> posesOf(const Value& node, const std::vector<LookKind>& looks);

/// The drag copy that a node's `carried` asks for.
Value dragCopyOf(Value node);

}  // namespace merrimix::shorthand
