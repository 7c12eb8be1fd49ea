#pragma once

#include "games/acornby/sounds.h"
#include "games/acornby/statics.h"
#include "play/story_level.h"

namespace merrimix::acornby {

class Acornby;

/// How Quindle's moods go, in every level: a numbered pose is one in which she holds a tool.
extern const Temper kQuindleTemper;

/// What the levels share: the effect names that mean the same in all, and the buttons over the scene.
class Step_Acornby : public StoryLevel {
public:
    /// The box's Next clicks as it ends the level, unless `quietNext`: the kitchen's, whose sounds have
    /// ended with the level, says nothing.
    Step_Acornby(Acornby& game, const std::string& symbol, const StoryRules& rules, bool quietNext = false);

protected:
    Acornby& acornby;
    AcornbyStatics& statics;

    void onButton(const std::string& name) override;
};

}  // namespace merrimix::acornby
