#pragma once

#include <string>
#include <vector>

#include "flow/statics.h"

namespace merrimix::grimspire {

/// What the castle's hall and rooms keep beside the usual. The rooms are numbered by the level that
/// each is (7 to 12, and 13 for the hall), and each keeps its total in that slot of `totalScore`.
struct GrimspireStatics : Statics {
    GrimspireStatics() { currentLevel = 7; }

    std::vector<std::string> doorArr;   ///< the doors still to be drawn
    std::vector<std::string> doorArr1;  ///< the doors drawn so far, in the order drawn
    bool openDoor = false;              ///< the teacher has been seen out: the hall asks for a door at once
    bool _back1 = false;                ///< the back key has left the level; its clips must stay quiet
    bool startPause = true;             ///< the pause button and the pause screen's Play answer while set

    /// Every door is to be drawn again.
    void reset() {
        doorArr = {"door1", "door2", "door4", "door3", "door6"};
        doorArr1.clear();
    }
    void resetScore() override {
        Statics::resetScore();
        reset();
        openDoor = false;
    }
};

}  // namespace merrimix::grimspire
