#pragma once

#include "stage/script.h"

// The scripts of the clips that every level shows over its scene.

namespace merrimix {

/// Rests, and reports a press anywhere on it under its own name.
void pauseButton(ClipScript& script);

/// Waits on frame 1, where presses pass through it. Played from frame 2, it comes to rest on
/// `restFrame`, covers the level and brings the system's pointer back.
void levelUpBox(ClipScript& script, int restFrame = 15);

}  // namespace merrimix
