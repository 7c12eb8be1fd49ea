#pragma once

#include <string>
#include <vector>

#include "stage/random.h"

namespace merrimix {

/// Takes one of the codes left, each as likely as the others, and removes it from the list. An
/// empty list gives "".
inline std::string drawWithoutRepeat(std::vector<std::string>& codes, Random& random) {
    if (codes.empty()) return "";
    const auto at = codes.begin() + random.below(static_cast<int>(codes.size()));
    std::string code = std::move(*at);
    codes.erase(at);
    return code;
}

}  // namespace merrimix
