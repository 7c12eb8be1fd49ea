#pragma once

#include "flow/game_table.h"

namespace merrimix::grimspire {

ScreenTable screenTable();

/// The scripts of the screens' clips and of what every level shows over its scene.
void screenScripts(Scripts& clip);

}  // namespace merrimix::grimspire
