#pragma once

#include "flow/game_table.h"

namespace merrimix::chimeborn {

ScreenTable screenTable();

/// The scripts of the screens' clips and of what every step shows over its scene.
void screenScripts(Scripts& clip);

}  // namespace merrimix::chimeborn
