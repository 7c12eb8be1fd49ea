#pragma once

#include "flow/game.h"
#include "games/spookfair/statics.h"
#include "links/url_handler.h"

namespace merrimix::spookfair {

/// A costume party: Quindle gets ready, then wishes for one party room after another.
class Spookfair : public GameWith<SpookfairStatics> {
public:
    using GameWith::GameWith;

    static GameTable describe();

    void Main() override;
    void resetAll() override;

    void createWelcome() override;
    /// Every way into a level, from the tutorial card or the party room, starts the level's own track.
    void startLevel() override;

    /// The tutorial card's Start: level 1 at first, the party room once she is dressed.
    void startGame() override;
    /// Dressed, the card's Play opens the party room.
    Opening playOpens() const override {
        return statics.dressChosen ? Opening{&table.steps.front()} : Game::playOpens();
    }
    void endLevel(int n) override;
    /// The first level leads back to the card, as it is once she is dressed; each room after it
    /// to the party room; the last to the win screen.
    void foreseeAfterLevel() override;
    /// The party room, where Quindle wishes for the next room.
    void chooseScreen();
    void playMoreGames() { links.openAPKMoreGames(); }
    void addMoreGames() { links.openAddMoreGames(); }
    void openLevel(int level) override;

protected:
    void handleActive() override { setVolumes(table.volumes.activated); }
};

}  // namespace merrimix::spookfair
