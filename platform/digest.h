#pragma once

#include <string>
#include <string_view>

namespace merrimix {

/// The SHA-256 digest of `bytes`, in 64 lowercase hexadecimal digits. The build writes one beside each
/// module, so that a module damaged on the disk is refused before the system's loader maps it.
std::string digestOf(std::string_view bytes);

}  // namespace merrimix
