#pragma once

#include <map>
#include <string>

namespace merrimix {

/// Web addresses by the name of their setting: a page such as "GPMore", or a product on a portal
/// such as "QDSnowvale.GP". The README lists the names.
using Addresses = std::map<std::string, std::string>;

/// The empty text for a name that is not set.
inline std::string addressOf(const Addresses& addresses, const std::string& name) {
    const auto found = addresses.find(name);
    return found == addresses.end() ? "" : found->second;
}

}  // namespace merrimix
