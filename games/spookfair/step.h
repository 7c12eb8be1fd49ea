#pragma once

#include "games/spookfair/sounds.h"
#include "games/spookfair/statics.h"
#include "play/story_level.h"

namespace merrimix::spookfair {

class Spookfair;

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
    void showLevelUp();
    /// Last, after the level's own steps: a won level leaves.
    virtual void gameOver(int n);
    void onButton(const std::string& name) override;

private:
    void flyTheCoin();

    bool isClick = true;  ///< Next has not yet sent the coin
};

}  // namespace merrimix::spookfair
