#pragma once

#include "flow/game.h"
#include "games/snowvale/statics.h"

namespace merrimix::snowvale {

/// A winter night in eleven levels: the evening at home, the dream of Santa's workshop and his cart,
/// the friends' houses, the family's gifts and the morning. Only levels 1, 2, 5 and 10 open with a
/// tutorial card; the others follow on by themselves, and share their clock, score and bar.
class Snowvale : public GameWith<SnowvaleStatics> {
public:
    using GameWith::GameWith;
    static GameTable describe();

    void createWelcome() override;
    void createCreditScreen() override;
    void startGame() override { startGame1(); }
    /// How a level hands over to the next, with no card between: the new level starts its own music.
    void startGame1() { Game::startLevel(); }
    /// The same, from the map to a house.
    void startGame2() { startGame1(); }
    void endLevel(int n) override;
    void createYouWin() override;
    void createYouLose() override;
    void openLevel(int level) override;

protected:
    /// Nothing marks the level-up box as shown, so the pause comes over it too.
    bool canPause() const override { return GameState() == State::Level; }
    /// In a level the back key pauses it; elsewhere it goes back as in every game.
    void onBackPressed() override { GameState() == State::Level ? pauseGame() : Game::onBackPressed(); }
};

}  // namespace merrimix::snowvale
