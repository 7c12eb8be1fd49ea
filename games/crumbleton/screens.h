#pragma once

#include "flow/game_table.h"

namespace merrimix::crumbleton {

ScreenTable screenTable();

/// The scripts of the screens' clips, of the map and of what every task shows over its scene.
void screenScripts(Scripts& clip);

}  // namespace merrimix::crumbleton
