#pragma once

#include <string>

#include "stage/geometry.h"

namespace merrimix {

/// The box that an SVG body covers when it is really drawn; empty if it draws nothing.
Rect inkBox(const std::string& body);

}  // namespace merrimix
