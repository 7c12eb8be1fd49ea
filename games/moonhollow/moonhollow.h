#pragma once

#include "flow/game.h"
#include "games/moonhollow/statics.h"

namespace merrimix::moonhollow {

/// A costume night in three groups of scenes: the living room and the dressing-up; the street and
/// its doors; the party. A card opens each group, and the scenes of a group hand their clock, bar
/// and score on to each other with no card between.
class Moonhollow : public GameWith<MoonhollowStatics> {
public:
    using GameWith::GameWith;
    static GameTable describe();

    void startLevel() override;
    void endLevel(int n) override;
    void createYouWin() override;
    void createYouLose() override;
    void setVolumes(Volumes volumes) override;
    void openLevel(int level) override;

    /// The next scene of a group takes over at once, with its own music started afresh.
    void handOff(int level, int music);
    /// The scenes of a group hand on to each other without a card: each foresees the card of the
    /// next group, the street's or the party's, and the party's scenes the win screen.
    void foreseeAfterLevel() override;

protected:
    /// The pause comes also over a level-up box.
    bool canPause() const override { return GameState() == State::Level; }
};

}  // namespace merrimix::moonhollow
