#pragma once

#include <utility>

#include "flow/game.h"
#include "games/confettix/statics.h"

namespace merrimix::confettix {

/// A new year's cruise: the living room, the party on the ship, dressing for the ice, and the snow.
class Confettix : public GameWith<ConfettixStatics> {
public:
    using GameWith::GameWith;
    static GameTable describe();

    /// The levels that are played before the win screen.
    static constexpr int kPlayable = 4;
    /// The number under which the cruise ship's arrival runs, before level 2.
    static constexpr int kInterlude = 5;

    /// The ship's arrival comes after the last played level in the table, but leads to level 2.
    int lastLevel() const override { return kPlayable; }
    /// The card of level 2 leads to the ship's arrival, which starts the party by itself.
    /// The card of level 2 foresees the ship's arrival that its Play brings, and the arrival the party.
    void createTutorial() override;
    void foreseeAfterLevel() override;
    void startGame() override {
        if (statics.currentLevel == 2) statics.currentLevel = kInterlude;
        startLevel();
    }
    Opening playOpens() const override {
        return statics.currentLevel == 2 ? Opening{&table.levels.at(kInterlude - 1)} : Game::playOpens();
    }
    /// The party starts its track again, held down under the ship's band. The Replay of the lose screen
    /// or of the level-up box starts the level again with its music.
    void startLevel() override;
    void decideSound() override;
    /// Where the pause or a toggle brings the music back, a held-down band stays held down.
    void setVolumes(Volumes volumes) override;
    /// Each end is told to the host: a loss, the number of the next level, or the win.
    void endLevel(int n) override;

private:
    void holdTheBandDown();

protected:
    /// The level-up box is no shelter from a pause here: the pause screen may lie over it.
    bool canPause() const override { return GameState() == State::Level; }
    /// In a level the back key pauses it; elsewhere it goes back as in every game.
    void onBackPressed() override { GameState() == State::Level ? pauseGame() : Game::onBackPressed(); }
};

}  // namespace merrimix::confettix
