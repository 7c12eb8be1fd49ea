#pragma once

#include "flow/game_table.h"

namespace merrimix::moonhollow {

ScreenTable screenTable();

/// The scripts of the screens' clips and of what every scene shows over its own.
void screenScripts(Scripts& clip);

}  // namespace merrimix::moonhollow
