#pragma once

#include "links/addresses.h"

namespace merrimix {

/// What is fixed when the app is built; see cmake/Settings.cmake.
struct Settings {
    std::string flavour = "android";  ///< the store: "android", "amz" or "ios"
    bool gameLinksOff = true;         ///< the games hide their outgoing links
    bool iosPlainView = true;         ///< every iOS device gets the 800 by 480 view
    std::map<std::string, std::string> analyticsProperties = {};  ///< by flavour
    Addresses addresses = {};
};

}  // namespace merrimix
