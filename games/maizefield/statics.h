#pragma once

#include <array>

#include "flow/statics.h"

namespace merrimix::maizefield {

/// The last total of each level won, from slot 1; slot 0 holds nothing. 0 marks a level not yet won.
using LevelScores = std::array<double, 7>;

/// What the levels share beyond the usual: the stored scores, the stars of the task boxes, and the
/// volumes of the three sounds that the parade turns up and down by themselves.
struct MaizefieldStatics : Statics {
    LevelScores levelInfo = {};
    /// The furthest level that the level strip offers, from 1 to 6; 0 until a level is won in this run.
    int playedLevel = 0;
    bool btn_visible = false;     ///< the last level has a stored total
    int taskupStar = 0;           ///< stars of the task boxes and the level strip; nothing resets it
    bool isReplayCalled = false;  ///< the level is started again from its box, with its music
    double paradeSound = 0, pandaSound = 0, rallySound = 0;
};

}  // namespace merrimix::maizefield
