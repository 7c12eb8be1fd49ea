#include "games/acornby/bedroom/step1.h"

#include "games/acornby/acornby.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"window", SOUND_DOPEN}, {"air", SOUND_AIR},     {"angry", SOUND_CANGRY},
    {"yes", SOUND_YES},      {"cheer", SOUND_CHEER},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .bubbleDelay = 3,
    .happyPause = 20,
    .barRise = {.length = 60, .step = 8},
    .bonusPerSecond = 0,  // the farm pays the bonus of the whole level
    .effects = kEffects,
};
constexpr int kMoodInterval = 75;

}  // namespace

Step1_Acornby::Step1_Acornby(Acornby& game)
    : Step_Acornby(game, "Step1_Acornby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval)) {
    // Once the arrow has begun to come up, the bedroom can no longer be lost.
    holdBeat(Beat::Clock, [this] { return bathArrow.currentFrame() != 1; });
    baby1.hide();
    looseItems({"shoes"});  // nothing wants them, so they always fly back
    gettingUp();
}

void Step1_Acornby::addScripts(Scripts& clip) {
    bubbleScript(clip("Symbol62st1_239"), 4, call(&Self::actHint));
    morningScripts(clip);
    gettingUpScripts(clip);
}

void Step1_Acornby::init() {
    quindle.appearAs(baby, "normal");
    sequence.after(kFirstThought, [this] { thinkOf("thinkAnim", "turkey"); });
}

void Step1_Acornby::actHint() {
    if (quindle.asks("fr_pickMe")) pointAt(hitQuindle, kAtQuindle);
}

// A bedroom that runs out of time writes no score: the farm has not begun.
void Step1_Acornby::timeOut() {
    canPick = false;
    game.endLevel(0);
}

}  // namespace merrimix::acornby
