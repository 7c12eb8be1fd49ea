#pragma once

#include "games/spookfair/sounds.h"
#include "games/spookfair/statics.h"
#include "play/story_level.h"

namespace merrimix::spookfair {

class Spookfair;

/// Sends the level's coin from `btnHit` to `btnHit2`. The level is gone before it lands, so the flight
/// belongs to the game: the star counts all the same, and the level-up box is closed for good.
void flyTheCoin(Clip& level, Game& game, SpookfairStatics& statics);

/// The level-up box of every level: the grade's face, and a click after a button's step.
extern const LevelUpBoxRow kLevelUpBox;

/// The effect names that levels 1 and 4 share.
extern const std::span<const EffectName> kCommonEffects;

/// What the party's levels share: the star counter, and the level-up box whose Next sends a coin
/// flying to it.
class Step_Spookfair : public StoryLevel {
public:
    Step_Spookfair(Spookfair& game, const std::string& symbol, const StoryRules& rules,
                   std::span<const EffectName> commonEffects);

protected:
    Spookfair& spookfair;
    SpookfairStatics& own;

    /// Opens the box with the score and the bonus; the level's total goes in its slot.
    void showLevelUp() { openLevelUpBox(); }
    /// Last, after the level's own steps: a won level leaves.
    virtual void gameOver(int n);
    /// Next sends a coin to the counter of stars, and leaves.
    void boxNext() override;
    /// The game's own link buttons, which stay out of sight inside the hub.
    void onButton(const std::string& name) override;
};

}  // namespace merrimix::spookfair
