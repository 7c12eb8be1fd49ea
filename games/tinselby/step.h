#pragma once

#include "games/tinselby/sounds.h"
#include "play/story_level.h"

namespace merrimix::tinselby {

/// How Quindle's moods go, in every level.
extern const Temper kQuindleTemper;
/// How her girl friend takes a wrong drop, and the sounds of her moods. How she waits differs.
extern const std::span<const MoodStep> kGirlUpset;
extern const std::span<const MoodSound> kGirlSounds;

/// What the four levels share: the effect names that mean the same in all, and the level-up box.
class Step_Tinselby : public StoryLevel {
public:
    Step_Tinselby(Game& game, const std::string& symbol, const StoryRules& rules);

protected:
    void showLevelUp() { openLevelUpBox(); }
};

}  // namespace merrimix::tinselby
