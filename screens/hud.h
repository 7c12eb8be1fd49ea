#pragma once

#include "flow/level_up_scripts.h"
#include "stage/script.h"

// The scripts of the clips that every level shows over its scene; those of the level-up box stand in
// flow/level_up_scripts.h, for the game's table to name its clips.

namespace merrimix {

/// Rests, and reports a press anywhere on it under its own name.
void pauseButton(ClipScript& script);

}  // namespace merrimix
