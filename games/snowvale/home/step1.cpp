/*
 * Sets up one room for three different levels and starts the one that the story flags call for.
 * The constructor picks the scene and rules, puts the clips in their starting frames and wires the
 * handlers of that time of day, then init begins its first action. From there requests lead the
 * play: when a bubble comes to rest, its script calls actHintH or actHintD, which move the hint
 * hand or open the zone that the request needs. Time, score and happiness pass between levels
 * through the step fields of the shared statics.
 */
#include "games/snowvale/home/step1.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"sleep", SOUND_SLEEPSOUND, EffectName::Stoppable},
    {"toy", SOUND_TOYPLAYINGSOUND, EffectName::Stoppable},
    {"dadLaugh", SOUND_DADLAUGHSOUND, EffectName::Stoppable},
    {"doorOpen", SOUND_DOOROPENSOUND},
    {"doorClose", SOUND_DOORCLOSESOUND},
    {"switch", SOUND_SWITCHSOUND},
    {"yes", SOUND_YESSOUND},
    {"quindleGoodNight", SOUND_QUINDLEGOODNIGHTSOUND},
    {"dadGoodNight", SOUND_DADGOODNIGHTSOUND},
    {"appear", SOUND_APPEARSOUND},
    {"shock", SOUND_SHOCKSOUND},
    {"wow", SOUND_WOWSOUND},
    {"hurray", SOUND_HURRAYSOUND, EffectName::Stoppable},
    {"ok", SOUND_OKSOUND},
    {"thankx", SOUND_THANKXSOUND},
    {"snow", SOUND_SNOWFALLSOUND, EffectName::Stoppable},
    {"bat", SOUND_BATSOUND, EffectName::Stoppable},
    {"phoneRing", SOUND_PHONESOUND, EffectName::Stoppable},
    {"scissor", SOUND_SCISSORSOUND, EffectName::Stoppable},
    {"paper", SOUND_PAPERSOUND, EffectName::Stoppable},
    {"quindleBlow", SOUND_QUINDLEBLOWSOUND},
    {"peeble", SOUND_PEEBLESOUND},
};

/// The numbers that the three times of day share; the clock starts where the story has left it.
constexpr StoryRules rules(int bonusPerSecond) {
    return {
        .levelTime = 180,
        .bubbleDelay = 5,
        .happyPause = 20,
        .barRise = {.length = 35, .step = 3},
        .bonusPerSecond = bonusPerSecond,
        .effects = kEffects,
    };
}
// Night runs on the evening rules too, since the constructor tests only for Morning; a second left
// over is worth 10 in the morning and 5 otherwise.
constexpr StoryRules kEveningRules = rules(5), kMorningRules = rules(10);
constexpr int kFirstRequestDelay = 10;
constexpr int kMoodInterval = 60;

}  // namespace

SVStep1::Time SVStep1::timeOf(const SnowvaleStatics& statics) {
    // Tested first, so an unfinished evening wins whatever step4Finished says.
    if (!statics.step1Finished) return Time::Evening;
    return statics.step4Finished ? Time::Morning : Time::Night;
}

// The base class is initialised before the member `time`, so its arguments must call timeOf
// afresh; reading `time` there would read an uninitialised value.
SVStep1::SVStep1(Snowvale& game)
    : SVStep(game,
             timeOf(game.statics) == Time::Evening ? "SVStep1Evening"
             : timeOf(game.statics) == Time::Night ? "SVStep1Night"
                                                   : "SVStep1Morning",
             timeOf(game.statics) == Time::Morning ? kMorningRules : kEveningRules),
      time(timeOf(game.statics)),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval)),
      dad(addAsker("bubbleD", kGrownUpTemper, kMoodInterval)) {
    switch (time) {
        case Time::Evening:
            quindle2.gotoAndStop("blank").setInput(false);
            cart.hide();
            paper.hide();
            playingWithDad();
            writingTheLetter();
            goingToBed();
            break;
        case Time::Night:
            clock.set(sv.step2Time);
            dadClip.gotoAndStop("blank");
            light.gotoAndStop(2);
            pen.hide();
            shawl.gotoAndStop(2);
            cart.hide().setInput(false);
            toy.setInput(false);
            blueMC.hide().setInput(false);  // it hangs on the tree now
            dreaming();
            break;
        case Time::Morning:
            // Clock and score are restored here, but the happiness bar waits for init.
            clock.set(sv.step4Time);
            gameScore = sv.step4Score;
            child("scoreText").setText(gameScore);
            blueMC.hide().setInput(false);
            tree.gotoAndStop(2);
            anchor.gotoAndStop(1);
            quindleUp.gotoAndStop("blank");
            quindle2.gotoAndStop("sleeping5");
            dadClip.gotoAndStop("blank");
            light.gotoAndStop(1);
            pen.hide();
            shawl.gotoAndStop(2);
            cart.show();
            wakingUp();
            break;
    }
}

// Static, so it has no time of day to go by: the scripts of all three are registered together.
void SVStep1::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step1_857"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step1dad_861"), 3, call(&Self::actHintD));
    eveningScripts(clip);
    nightScripts(clip);
    morningScripts(clip);
}

void SVStep1::init() {
    switch (time) {
        case Time::Evening:
            quindle.appearAs(quindleUp, "normal");
            dad.appearAs(dadClip, "normal");
            sequence.after(kFirstRequestDelay, [this] { quindle.ask("fr_toy"); });
            break;
        case Time::Night:
            playEffects("sleep");
            quindleUp.gotoAndStop("blank");
            quindle2.gotoAndStop("sleeping2");
            break;
        case Time::Morning:
            sound.stopCurrentMusic();
            sound.playMusic(MUSIC_DREAMSOUND);
            bar.set(sv.step4Happiness);
            quindle.appearAs(quindle2, "sleeping5");
            // Only ties his mood to the clip, naming no frame, so dadClip is left on the "blank"
            // that the constructor gave it.
            dad.mood.pose = &dadClip;
            sequence.after(kFirstRequestDelay, [this] { decideLastAction(); });
            break;
    }
}

// Slot 3 is missing here because the map of the houses fills it.
int SVStep1::totalSlot() const {
    return time == Time::Evening ? 1 : time == Time::Night ? 2 : 4;
}

void SVStep1::next() {
    if (time == Time::Evening) {
        sound.stopCurrentMusic();
        // Must be set before the level ends: timeOf reads this flag, and without it the next visit
        // would be the evening again.
        sv.step1Finished = true;
    }
    game.endLevel(1);
}

void SVStep1::actHintH() {
    restsAt(quindle);
    if (quindle.asks("fr_paper")) pointAt(hitPlaceTakePaper, kAtLetter);
    if (quindle.asks("fr_switch")) open(hitPlaceSwitch);
    // More than a hint: the tap handler in wakingUp refuses her until the hand stands on this
    // frame.
    if (quindle.asks("fr_cart")) hand1.gotoAndStop(kAtQuindleInBed);
}

void SVStep1::actHintD() {
    restsAt(dad);
    // The ornament may already be in the child's hand when the bubble comes to rest, and then
    // there is nothing to point at.
    if (dad.asks("fr_blue")) hand1.gotoAndStop(carrying.holds("DblueMC") ? kNoHint : kAtOrnament);
    if (dad.asks("fr_pen")) open(hitPlaceTakePen);
    if (dad.asks("fr_door")) hand1.gotoAndStop(kAtDad);
}

// The hand leaves the ornament while it is carried, and comes back to it when it flies home.
void SVStep1::carryChanged() {
    if (dad.asks("fr_blue")) hand1.gotoAndStop(carrying.holds("DblueMC") ? kNoHint : kAtOrnament);
}

}  // namespace merrimix::snowvale
