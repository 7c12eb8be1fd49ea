#pragma once

#include <string_view>

namespace merrimix {

struct ValueBuilder;

/// Reads the YAML that library files are written in (block and flow maps and lists, plain and quoted
/// words, comments, anchors and aliases) straight into `builder`, many times faster than a full reader
/// of YAML. It gives the builder the same events, at the same lines, as the full reader would. Where
/// the text steps outside that, or is not YAML, it returns false, and what it built is of no use: the
/// full reader then reads the text, and tells what is wrong with it.
bool readQuickly(std::string_view yaml, ValueBuilder& builder);

}  // namespace merrimix
