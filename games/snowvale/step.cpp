/*
 * Sets out as tables how moods worsen, which effects the levels share and how the level-up box
 * answers, then hands them to the story level beneath. The constructor also hooks into the tick's
 * beats, so the pointer and a held laugh are looked after without a call from the level itself.
 */
#include "games/snowvale/step.h"

#include "stage/stage.h"

namespace merrimix::snowvale {
namespace {

// Each row leads from one pose to the next: "normal" goes to "watch", "tense", "sobbing" and then
// back to "tense", so the waiting never runs out of rows.
constexpr MoodStep kQuindleWaiting[] = {
    {"normal", "watch", "watch"},      {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},       {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},      {"ExpNormal", "ExpTense", "tense"},
    {"ExpTense", "ExpSobbing", "sob"}, {"ExpSobbing", "ExpTense", "tense"},
};
// Skips "watch": from "normal" she is "tense" at once.
constexpr MoodStep kQuindleUpset[] = {
    {"normal", "tense", "tense"},       {"watch", "tense", "tense"},       {"tense", "sobbing", "sob"},
    {"ExpNormal", "ExpTense", "tense"}, {"ExpTense", "ExpSobbing", "sob"},
};
constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY},  {"sobbing", SOUND_SOB},  {"ExpSobbing", SOUND_SOB},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};
constexpr MoodStep kGrownUpSteps[] = {{"normal", "tense"}};
constexpr MoodStep kSantaSteps[] = {{"normal", "tense"}, {"ExpNormal", "ExpTense"}};

constexpr EffectName kCommonEffects[] = {
    {"sob", SOUND_SOB, EffectName::Stoppable},
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"cry", SOUND_CRY, EffectName::Stoppable},
    {"laugh", SOUND_LAUGH, EffectName::Stoppable},
    {"clap", SOUND_CLAP},
    {"click", SOUND_CLICK},
    {"drop", SOUND_DROP},
    {"talk", SOUND_TALKSOUND, EffectName::Stoppable},
};

}  // namespace

const LevelUpBoxRow kLevelUpBox{.bonusText = "bonusScore",
                                .waitsForStars = true,
                                .opens = SOUND_LEVELCOMPLETESOUND,
                                .click = SOUND_SELECTION,
                                .hover = SOUND_MOUSEOVER};

const Temper kQuindleTemper{kQuindleWaiting, kQuindleUpset, kQuindleSounds};
// One table serves both waiting and upset, and no row leads on from "tense".
const Temper kGrownUpTemper{kGrownUpSteps, kGrownUpSteps, {}};
const Temper kSantaTemper{kSantaSteps, kSantaSteps, {}};

SVStep::SVStep(Snowvale& game, const std::string& symbol, const StoryRules& rules)
    : StoryLevel(game, symbol, rules, kCommonEffects, kLevelUpBox), snowvale(game), sv(game.statics) {
    addStep(after(Beat::Display), [this] { this->game.showPointer(false); });  // the hand stands in for it
    moveBeat(Beat::Sequence, before(Beat::Clock));
    // The members are read afresh at each tick, so a level may fill `laughEnds` after this
    // constructor has run.
    addStep(after(Beat::Pauses),
            [this] { tickHeldLaugh(isHappy, happyCnt, this->rules.happyPause, laughEnds); });
}

// `replayFrom()` may name an earlier level, so `currentLevel` is set before the replay starts.
void SVStep::boxReplay() {
    sv.isReplayCalled = true;
    statics.currentLevel = replayFrom();
    replayLevel();
}

}  // namespace merrimix::snowvale
