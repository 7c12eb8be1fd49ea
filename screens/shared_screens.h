#pragma once

#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix {

/// Every standard screen, in the shared art and in one style of buttons, with the rows that the game
/// gives in place of the shared ones: its own symbol, class, buttons or rules.
///
///     .screens = sharedScreens(style, {.welcome = screen<Welcome>({"Welcome_Example", style})}),
ScreenTable sharedScreens(const ButtonStyle& style, ScreenTable own = {});

}  // namespace merrimix
