/*
 * Runs the closing dance from start to end without asking the player for anything. The constructor
 * poses the children in their costumes and the parents beside them, and init chains the timers for
 * speakers, dancing, confetti and greeting. The last timer starts the greeting's clip, and that
 * clip's frame 15, not another timer, calls textDone. There the dancing gives way to a laugh,
 * after which the level-up box is shown, and its Next leads to the win screen.
 */
#include "games/moonhollow/dance/step4_dance.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// Only these: the dance asks nothing, and a laugh's stop is no cue of its own here.
constexpr EffectName kEffects[] = {
    {"textAppearSound", SOUND_HALLOWEENTEXTAPPEAR},
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"groupClapSound", SOUND_GROUPCLAP},
    {"confitteSound", SOUND_CONFITTE},
    {"CharAppearLong", SOUND_APPEARLONG},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 300,
              .bubbleDelay = 0,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 0,
    .group = 3,
};

// In ticks. The speakers start at 5 and the dance at 8, both counted from init, which is why init
// waits 8 - 5 = 3 between them. The other two are waits after the step before: confetti at 68,
// greeting at 73.
constexpr int kSpeakers = 5;
constexpr int kDance = 8;
constexpr int kConfetti = 60;  // into the dance
constexpr int kGreeting = 5;   // after the confetti

}  // namespace

Step4_Dance_Moonhollow::Step4_Dance_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step4_Dance_Moonhollow", kRules, {}) {
    continueGroup(groupScore());
    for (const char* who : {"quindle", "pavvo", "kestrin", "dorrin"}) {
        child(who).setInput(false).gotoAndStop("normal1");
        wearsCostume(who, who);
    }
    for (const char* parent : {"mom", "dad"}) child(parent).setInput(false).gotoAndStop("normal2");
    playEffects("nightAmbienceSound");
}

void Step4_Dance_Moonhollow::addScripts(Scripts& clip) {
    using cue::stop;
    clip("break_1327").at(2, effect("confitteSound"));
    clip("HapHaAni_1331").at(4, effect("textAppearSound")).at(15, stop, call(&Self::textDone));
}

void Step4_Dance_Moonhollow::init() {
    sequence
        .after(kSpeakers,
               [this] {
                   child("speaker1").play();
                   child("speaker2").play();
               })
        .then(kDance - kSpeakers,
              [this] {
                  sendAll({"quindle", "pavvo", "kestrin", "dorrin", "mom", "dad"}, "danceAnim");
                  playEffects("groupClapSound");
              })
        .then(kConfetti, [this] { child("sprinkle").gotoAndStop(2); })
        .then(kGreeting, [this] { child("textAnim").gotoAndStop(2); });
}

void Step4_Dance_Moonhollow::textDone() {
    for (const char* speaker : {"speaker1.mc.mc1", "speaker2.mc.mc1"})
        if (Clip* cone = find(speaker)) cone->gotoAndStop(1);
    child("textAnim").gotoAndStop(1);
    child("sprinkle").gotoAndStop(1);
    sound.stopSound(SOUND_GROUPCLAP);
    sendAll({"mom", "dad"}, "laugh1");
    bar.set(100);
    // The pause button is switched off for the laugh, so the wait before the box cannot be broken
    // by it.
    btnPause.setInput(false);
    quindle.gotoAndStop("endLaugh");
    sendAll({"pavvo", "kestrin", "dorrin"}, "laugh1");
    sound.playSound(SOUND_ALLLAUGH);
    happyPause.after(rules.happyPause, [this] {
        sound.stopSound(SOUND_ALLLAUGH);
        showLevelUp();
    });
}

// Clears what the scenes of the group share: time, bar, score and the four orders. An empty order
// means no treat chosen, so a replay does not show the treats of the last round.
void Step4_Dance_Moonhollow::replayGroup() {
    own.lTime = 0;
    own.barFrame = 1;
    groupScore() = 0;
    own.quindleOrder = own.pavvoOrder = own.kestrinOrder = own.dorrinOrder = "";
}

void Step4_Dance_Moonhollow::boxNext() {
    // The level-up state and the sounds are cleared before the win screen is made.
    statics.isLevelUp = false;
    sound.stopAllSoundEffects();
    moonhollow.createYouWin();
}

}  // namespace merrimix::moonhollow
