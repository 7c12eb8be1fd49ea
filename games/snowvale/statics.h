#pragma once

#include "flow/statics.h"

namespace merrimix::snowvale {

/// What the levels hand on to one another. The game's totals are `totalScore` 1 (the evening), 2 (the
/// dream to the cart), 3 (the houses) and 4 (the family's gifts and the morning).
struct SnowvaleStatics : Statics {
    bool isReplayCalled = false;  ///< a level has been played again from its box; it stays so
    bool step1Finished = false;   ///< the evening is over: the room is played at night, or in the morning
    bool step4Finished = false;   ///< the family has had its gifts: the room is played in the morning

    // The friends' houses that have been visited, on the map.
    bool dorrinHomeClicked = false, tobrickHomeClicked = false, pirelleHomeClicked = false,
         fennetHomeClicked = false;
    bool firstTimeDone = false;  ///< the map's houses have once become selectable

    // The clock, score and bar that a group of levels shares.
    int step2Time = 300, step2Score = 0, step2Happiness = 0;  ///< the dream, the workshop, the cart
    int step3Time = 360, step3Score = 0, step3Happiness = 1;  ///< the map and the friends' rooms
    int step4Time = 240, step4Score = 0, step4Happiness = 1;  ///< the family's gifts and the morning

    void resetScore() override {
        Statics::resetScore();
        currentLevel = 1;
        step1Finished = step4Finished = false;
        dorrinHomeClicked = tobrickHomeClicked = pirelleHomeClicked = fennetHomeClicked = false;
        firstTimeDone = false;
        step2Time = 300, step2Score = 0, step2Happiness = 0;
        step3Time = 360, step3Score = 0, step3Happiness = 1;
        step4Time = 240, step4Score = 0, step4Happiness = 1;
    }
};

}  // namespace merrimix::snowvale
