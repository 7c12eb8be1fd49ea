#pragma once

#include "flow/container.h"
#include "games/snowvale/laugh_hold.h"
#include "games/snowvale/snowvale.h"
#include "games/snowvale/sounds.h"
#include "play/story_level.h"

namespace merrimix::snowvale {

/// Holds one run of a level. The levels of this game need no more of it than every game does.
using SVContainer = Container;

/// How Quindle's moods go: she swings between tense and sobbing for as long as she waits. A pose
/// strip "ExpNormal..." to "ExpSobbing..." is a ladder of its own.
extern const Temper kQuindleTemper;
/// The grown-ups only ever grow tense, and silently.
extern const Temper kGrownUpTemper;
/// So does Santa, in his cap too.
extern const Temper kSantaTemper;

/// How the box of every level and of the map answers: once its stars have been shown.
extern const LevelUpBoxRow kLevelUpBox;

/// What every level of the game shares: the effect names, the system pointer that the hand stands in
/// for, and the level-up box with its stars, Next, Replay and Home.
class SVStep : public StoryLevel {
public:
    SVStep(Snowvale& game, const std::string& symbol, const StoryRules& rules);

    Snowvale& snowvale;
    SnowvaleStatics& sv;

    bool isHappy = false;  ///< a laugh is held; the animations of some levels start one themselves

protected:
    void holdLaugh() { isHappy = true; }

    /// The laughs that end a held laugh: from its `rules.happyPause`th tick on, every tick looks for the
    /// first whose label shows, after the happy pause.
    std::vector<HoldEnd> laughEnds;
    /// The bubble of a character has come to rest: from now on she grows impatient.
    void restsAt(Asker& who) { who.mood.wait(); }
    /// A zone that has served goes off the stage, where it takes no presses.
    static void park(Clip& zone) { zone.setInput(false).x = -500; }

    /// What Next does, once the box may be answered.
    virtual void next() { game.endLevel(1); }
    /// The level that Replay plays again.
    virtual int replayFrom() { return statics.currentLevel; }
    void boxNext() override { next(); }
    void boxReplay() override;

private:
    int happyCnt = 0;
};

}  // namespace merrimix::snowvale
