/*
 * Sets up the first level and keeps the helpers that its scenes share: the hint hand, and the
 * lifting and seating of Quindle. The constructor registers the answers for the scenes ahead of
 * time, and init raises the first request. An answer often starts an animation, whose frame
 * script, added through addScripts, calls back a method that raises the next request. The story is
 * thus driven by the request Quindle has open, together with what is being carried.
 */
#include "games/tinselby/level1/step1.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

// playEffects and the scripts' effect take the name on the left, while silence and stopSound take
// the constant on the right: "jump" is started by name and stopped as SOUND_JUMP.
constexpr EffectName kEffects[] = {
    {"doorOpen", SOUND_DOOROPEN}, {"doorClose", SOUND_DOORCLOSE}, {"bell", SOUND_BELL},
    {"hello", SOUND_HELLO},       {"hello1", SOUND_HELLO1},       {"hello2", SOUND_HELLO2},
    {"eat", SOUND_EAT},           {"ball", SOUND_BALL},           {"bHappy", SOUND_BHAPPY},
    {"bSob", SOUND_BSOB},         {"cSob", SOUND_CSOB},           {"noOne", SOUND_NOONE},
    {"shock", SOUND_SHOCK},       {"jump", SOUND_JUMP},           {"yeah", SOUND_HURRAY},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .bubbleDelay = 12,
    .happyPause = 20,
    .barRise = {.length = 20, .step = 8},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kStartDelay = 8;
constexpr int kMoodInterval = 60;

}  // namespace

Step1_Tinselby::Step1_Tinselby(Game& game)
    : Step_Tinselby(game, "Step1_Tinselby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval)) {
    looseItems({"piano", "lid", "ribbon", "box2", "bread", "rBall", "rBall1"});
    looseItems(
        {"grapes", "apple", "apple1", "apple2", "cookie1", "cookie2", "cookie3", "cookie4"});  // never wanted

    wrappingTheGift();
    settingTheGiftsDown();
    waitingForSanta();
    playingBall();
    gettingTheBallsBack();
    lookingOnceMore();
    welcomingTheFriends();
}

void Step1_Tinselby::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintst1_452"), 4, call(&Self::actHint));
    giftScripts(clip);
    waitingScripts(clip);
    friendsScripts(clip);
}

void Step1_Tinselby::init() {
    quindle.appearAs(baby, "normal6");
    sequence.after(kStartDelay, [this] { quindle.ask("wantPiano"); });
}

// The hand helps with what is hard to find, or shows where the thing in the hand belongs.
void Step1_Tinselby::actHint() {
    // For this gift the hand appears once Dbox1 is held, to show where it goes; for the bread
    // below it is the reverse, and the hand goes away when Dbread is picked up. carryChanged
    // reruns this method, so the hand follows what is carried.
    if (quindle.asks("takeGift1")) hand1.gotoAndStop(carrying.holds("Dbox1") ? kAtQuindleByBox : kNoHint);
    if (quindle.asks("wantCat")) hand1.gotoAndStop(carrying.holds("Dcat") ? kAtGiftSeat : kNoHint);
    if (quindle.asks("wantBread")) hand1.gotoAndStop(carrying.holds("Dbread") ? kNoHint : kAtBread);
    if (quindle.asks("wantBball")) hand1.gotoAndStop(kAtRabbit);
    if (quindle.asks("wantRball1")) hand1.gotoAndStop(carrying.holds("DrBall1") ? kNoHint : kAtRedBall);
    if (quindle.asks("openDoor")) pointAt(child("hitDoor"), kAtDoor);
    if (quindle.asks("wantGift2") && !carrying.holds("Dbox2")) hand1.gotoAndStop(kAtPurpleGift);
    if (quindle.asks("wantGift1") && !carrying.holds("Dbox1")) hand1.gotoAndStop(kAtBlueGift);
}

void Step1_Tinselby::liftQuindle(Clip& towards, Hint hint, int carryPose) {
    carryTo(quindle, Dbaby.gotoAndStop(carryPose), towards, hint);
}

void Step1_Tinselby::seatByGifts(const char* label) {
    quindle.appearAs(baby1, label).bubble.standAt("bubbleByTheGifts");
}

void Step1_Tinselby::seatOnSofa(const char* label) {
    quindle.appearAs(baby2, label).bubble.standAt("bubbleOnTheSofa");
}

}  // namespace merrimix::tinselby
