#pragma once

#include <string>
#include <string_view>

namespace merrimix {

/// The SHA-256 digest of `bytes`, in 64 lowercase hexadecimal digits. The build writes one beside each
/// module, so that a module damaged on the disk is refused before the system's loader maps it.
/// Where the processor has instructions of its own for it, they work it out, several times faster.
std::string digestOf(std::string_view bytes);
/// The same worked out without those instructions, as on a processor that lacks them.
std::string plainDigestOf(std::string_view bytes);

}  // namespace merrimix
