#pragma once

#include "flow/statics.h"

namespace merrimix::confettix {

/// What the party levels keep beside the usual: the replay that restarts a track, and the level that
/// the music of the ship's band holds down.
struct ConfettixStatics : Statics {
    bool isReplayCalled = false;  ///< Replay asks the next start for the level's music again
    bool musicFlag = false;       ///< while set, `musicVol` is the music level to come back to
    int musicVol = 0;
};

}  // namespace merrimix::confettix
