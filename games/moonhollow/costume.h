#pragma once

#include <string_view>

#include "games/moonhollow/statics.h"
#include "stage/clip.h"

namespace merrimix::moonhollow {

/// Dresses a figure of one of the four friends ("quindle", "dorrin", "pavvo" or "kestrin") in the
/// pieces of the costume that are on, whatever pose it shows. A figure is dressed again whenever the
/// pieces change, so that every scene and screen shows exactly what the child has put on.
void dress(Clip& figure, std::string_view who, const CostumeFlags& costume);

}  // namespace merrimix::moonhollow
