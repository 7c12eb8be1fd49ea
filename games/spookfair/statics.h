#pragma once

#include <string>
#include <vector>

#include "flow/statics.h"

namespace merrimix::spookfair {

/// What the party's screens and levels share, besides what every game does.
struct SpookfairStatics : Statics {
    /// The party rooms that Quindle has still to wish for; trick or treat comes when it is empty.
    std::vector<std::string> itemArray = {"fr_games", "fr_dinner"};
    bool dressChosen = false;       ///< level 1 is won: the tutorial card leads to the party room
    bool partyStart = false;        ///< the light in the party room is on
    int taskupStar = 0;             ///< stars collected; it keeps counting for the life of the app
    bool containerRemoved = false;  ///< the game has been unloaded

    void resetScore() override {
        Statics::resetScore();
        dressChosen = partyStart = false;
        itemArray = {"fr_games", "fr_dinner"};
    }
};

}  // namespace merrimix::spookfair
