#pragma once

#include <initializer_list>

#include "games/maizefield/maizefield.h"
#include "games/maizefield/sounds.h"
#include "play/story_level.h"

namespace merrimix::maizefield {

// Her moods, one step each 100 ticks. Pose variants that hold a thing keep their moods on frames in a row.
inline constexpr MoodStep kQuindleWaiting[] = {
    {"normal", "watch", "watch"},
    {"watch", "normal", "stopWatch", 0, MoodStep::Stem, MoodStep::Idle},
    {"watch", "tense", "tense", 0, MoodStep::Stem, MoodStep::Waiting},
    {"tense", "sob", "sob", 0, MoodStep::Stem, MoodStep::Waiting},
    {"sob", "cry", "cry", 0, MoodStep::Stem, MoodStep::Waiting},
    {"cry", "sob", "sob", 0, MoodStep::Stem, MoodStep::Waiting},
    {"normal_", {}, "tense", 1, MoodStep::Within, MoodStep::Waiting},
    {"tense_", {}, "sob", 1, MoodStep::Within, MoodStep::Waiting},
    {"sob_", {}, "tense", -1, MoodStep::Within, MoodStep::Waiting},
};
inline constexpr MoodStep kQuindleUpset[] = {
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sob", "sob"},
    {"sob", "cry", "cry"},
    {"normal_", {}, "tense", 1, MoodStep::Within},
    {"tense_", {}, "sob", 1, MoodStep::Within},
};
inline constexpr MoodSound kQuindleSounds[] = {
    {"cry", SOUND_CRY}, {"sob", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}};

/// How Quindle's moods go in every level: without a wish she only fidgets between normal and watching.
extern const Temper kQuindleTemper;
/// Her brother Brindo cries at once, and her mother and the others only grow tense.
extern const Temper kBrindoTemper;
extern const Temper kGrownUpTemper;

/// What differs from level to level beside the story's own rules.
struct LevelEnd {
    std::string_view praise;    ///< the face of the task box in the middle of the level
    std::array<int, 2> laughs;  ///< the laughs that fall silent as the box opens
};

/// What all six levels share: the sound names, the task box with its coin, the level-up box with its
/// strip of levels, and the happy pause that ends a level.
class Step_Maizefield : public StoryLevel {
public:
    static constexpr int kMoodInterval = 100;
    static constexpr int kEndLaugh = 30;  ///< ticks of the last laugh before the box opens

    Step_Maizefield(Maizefield& game, const std::string& symbol, const StoryRules& rules, LevelEnd end);

    /// The clips that every level shows over its scene.
    static void hudScripts(Scripts& clip);

protected:
    /// The rules of a level of this game: a clock of 25 ticks a second, a bubble 5 ticks after its
    /// request, and a bar that rises for 6 ticks (or as long as the level says), a frame each 2 ticks.
    static constexpr StoryRules rulesOf(int levelTime, int bonusPerSecond,
                                        std::span<const EffectName> effects, int riseLength = 6) {
        return {.levelTime = levelTime,
                .bubbleDelay = 5,
                .happyPause = 20,
                .barRise = {.length = riseLength, .step = 2},
                .bonusPerSecond = bonusPerSecond,
                .effects = effects,
                .knock = StoryRules::EachWaiting};
    }

    /// The praise in the middle of the level. Its coin, once it lands among the stars, goes on with `then`.
    void callTaskUp(Reaction then);
    /// The last laugh, and the box.
    void endWithLaugh();
    /// Quindle's crying, sobbing, watching and tense sounds stop.
    void stopQuindleMoods();
    /// What comes of a wrong drop: also the return flight of a copy that has somewhere to go back to.
    void wrongDrop() override;
    /// Bubbles that the scene turns round, so that their tails come from the other side, show their
    /// pictures as drawn: the thing on the left, the arrow to the right, and where it goes.
    static void picturesAsDrawn(std::initializer_list<Asker*> askers);

    Maizefield& main;
    Clip& levelUp = part("levelUp");
    Clip& taskUp = part("taskUp");
    Clip& coinMc = part("coinMc");

private:
    void onButton(const std::string& name) override;
    /// Replay builds the level anew, and its music starts again with it.
    void boxReplay() override;
    void showLevelUp();
    /// The strip leads to every level reached so far, and in the last level to all six.
    void showLevelStat();
    void sendCoin();
    void coinLanded();

    LevelEnd end_;
    bool isTaskUp = false;    ///< the task box is up, or its coin flies
    bool isClick = false;     ///< its coin has not been sent yet
    bool stripUsed_ = false;  ///< a level of the strip has been chosen
    Reaction afterTask_;
    Tween coinFlight_;
};

}  // namespace merrimix::maizefield
