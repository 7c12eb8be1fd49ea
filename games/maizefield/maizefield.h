#pragma once

#include "flow/game.h"
#include "games/maizefield/record.h"
#include "games/maizefield/statics.h"

namespace merrimix::maizefield {

/// A harvest feast in six levels. A level won ends in a box whose strip leads to any level reached so
/// far, and the last total of every level is kept on the device.
class Maizefield : public GameWith<MaizefieldStatics> {
public:
    explicit Maizefield(const GameContext& context);

    static GameTable describe();

    /// Stores the total of the level just won and finds how far the level strip reaches.
    void updateSharedObject() { gamedata.update(statics); }
    /// Forgets the stored scores, from the win screen's Play Again.
    void resetScore1() { gamedata.reset(statics); }

    void createWelcome() override;
    /// A level is reached only through the strip of a box won before it, so the levels before the one
    /// opened are on record as won, each with the score of a faultless run where the record has none.
    void openLevel(int level) override;
    void startLevel() override;
    /// The parade opens on a frame of its own.
    Opening playOpens() const override;
    /// The parade's card also sets the three volumes that its scene turns up and down.
    void decideSound() override;
    /// A resume or a switched-on toggle gives the parade's sounds back the volumes the scene last set.
    void setVolumes(Volumes volumes) override;

private:
    /// The game pauses also while a level's box shows.
    bool canPause() const override { return GameState() == State::Level; }

    ScoreRecord gamedata;
};

}  // namespace merrimix::maizefield
