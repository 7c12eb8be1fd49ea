#pragma once

#include <string>

#include "stage/clip.h"
#include "stage/script.h"

namespace merrimix::crumbleton {

/// Quindle, on the map and in every task. Left alone she watches and then grows tense; the child's
/// right acts make her smile, watch and clap in turn.
class Baby_Crumbleton : public Clip {
public:
    using Clip::Clip;

    int responseTime = 0;  ///< ticks until her next idle reaction
    bool taskComplete = false;
    int wrongActCount = 0;
    int rightActCount = 0;

    void init();
    /// A tick of waiting: the idle reaction comes when the count has run down.
    void tick();
    /// A right act.
    void setBabyExpression();
    /// Shows a mood with its sound, unless she shows it already.
    void changeBabyFrame(const std::string& label);

private:
    void reactBaby();
};

/// Reaches Quindle's mood clip above, to show a frame without a sound.
Action babyTo(std::string label);

}  // namespace merrimix::crumbleton
