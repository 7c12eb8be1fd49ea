/*
 * Sets up the garden level and holds the helpers that its scenes share. The constructor creates
 * Quindle as the one asker and lets each scene register its answers, while addScripts ties the
 * clips' frames to the methods that carry the story on. A request is answered by a tap or a drop,
 * an animation plays, and a script on one of its frames calls the method that asks for the next
 * thing. The scenes share Quindle, the hint hand and a few flags and counters, so they depend on
 * running in story order.
 */
#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

// Effects are started by these names but stopped by the sound constant: the script that starts
// "snow" ends it with SOUND_SNOW. A renamed entry has to be changed wherever the name is played.
constexpr EffectName kEffects[] = {
    {"slide", SOUND_SLIDE}, {"throw", SOUND_THROW},     {"spade", SOUND_SPADE},
    {"yeah", SOUND_YEAH},   {"ball", SOUND_BALL},       {"fall", SOUND_FALL},
    {"snow", SOUND_SNOW},   {"snow1", SOUND_SNOW1},     {"bSob", SOUND_BSOB},
    {"cSob", SOUND_CSOB},   {"bHappy", SOUND_BHAPPY},   {"cHappy", SOUND_CHAPPY},
    {"hello", SOUND_HELLO}, {"hello1", SOUND_HELLO1},   {"yes", SOUND_YES},
    {"jump", SOUND_JUMP},   {"Bhurray", SOUND_BHURRAY}, {"Ghurray", SOUND_GHURRAY},
};

constexpr StoryRules kRules{
    .levelTime = 360,
    .bubbleDelay = 15,
    .happyPause = 40,
    .barRise = {.length = 8, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kStartDelay = 4;
constexpr int kMoodInterval = 60;

}  // namespace

Step2_Tinselby::Step2_Tinselby(Game& game)
    : Step_Tinselby(game, "Step2_Tinselby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})) {
    moveBeat(Beat::Bars, before(Beat::Sequence));
    looseItems({"scoop", "hand", "nose", "scarf"});

    ridingTheCart();
    fetchingThePets();
    joiningTheFight();
    visitingTheFriends();
    gatheringTheFriends();
    rollingTheBalls();
    dressingTheSnowman();
}

void Step2_Tinselby::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Symbol36_1087"), 4, call(&Self::actHint));
    rideScripts(clip);
    snowPlayScripts(clip);
    friendsScripts(clip);
    snowballScripts(clip);
    snowmanScripts(clip);
}

// The three players are hidden only after the short delay, in the same step that starts icePlay,
// so the scene is not left empty in between.
void Step2_Tinselby::init() {
    baby.gotoAndStop("normal1");
    sequence.after(kStartDelay, [this] {
        for (Clip* player : {&baby, &bunny, &cat}) player->hide();
        child("icePlay").show().gotoAndPlay(2);
    });
}

// The tests stand alone, and a request that is not listed leaves the hand as it is. Some requests
// set their hint elsewhere, as digDone does for makeBall.
void Step2_Tinselby::actHint() {
    if (quindle.asks("wannaStand")) pointAt(child("hitPlace"), kNoHint);
    if (quindle.asks("wannaSit") || quindle.asks("makeEye")) hand1.gotoAndStop(kOnHer);
    if (quindle.asks("wantFriends")) hand1.gotoAndStop(kAtGirl);
    if (quindle.asks("pickCat")) hand1.gotoAndStop(kAtCat);
    if (quindle.asks("comeCat")) hand1.gotoAndStop(kAtCatsPlace);
    if (quindle.asks("comeBunny")) hand1.gotoAndStop(kAtBunnysPlace);
    if (quindle.asks("canTouch")) hand1.gotoAndStop(kBesideSnowman);
}

void Step2_Tinselby::standInHerPlace() {
    quindle.appearAs(baby, "normal");
    quindle.bubble.standAt("bubbleInHerPlace");
}

// Only starts the sound. The script of the speaking clip has to silence SOUND_TALK.
void Step2_Tinselby::talk(const char* label) {
    quindle.pose(label);
    playEffects("talk");
}

void Step2_Tinselby::petsRejoice() {
    bunny.gotoAndStop("Happy");
    cat.gotoAndStop("laugh");
    playAll({"bHappy", "cHappy"});
}

}  // namespace merrimix::tinselby
