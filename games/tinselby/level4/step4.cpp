/*
 * Sets up the fourth level and holds what its scenes share. The constructor makes the askers with
 * their tempers and registers the handlers of the scenes in one go; these lie idle until an asker
 * makes the request they are keyed on. init() puts everyone in place and starts the first
 * animations. From there control passes between the handlers, which answer taps and drops, and the
 * clip scripts from addScripts(), which call the next method when an animation is over.
 */
#include "games/tinselby/level4/step4.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"watch1", SOUND_WATCH1}, {"tense1", SOUND_TENSED1},    {"sob1", SOUND_SOB1},
    {"watch2", SOUND_WATCH2}, {"tense2", SOUND_TENSED2},    {"sob2", SOUND_SOB2},
    {"bell", SOUND_BELL},     {"doorOpen", SOUND_DOOROPEN}, {"eat", SOUND_EAT},
    {"drink", SOUND_MILK},    {"sWish", SOUND_SWISH},       {"sHello", SOUND_SHELLO},
    {"sNo", SOUND_SNO},       {"sLaugh", SOUND_SLAUGH},     {"yeah", SOUND_YEAH},
    {"thank", SOUND_THANK},   {"dance", SOUND_DANCE},       {"bHappy", SOUND_BHAPPY},
    {"cHappy", SOUND_CHAPPY}, {"Bbye", SOUND_BBYE},         {"Gbye", SOUND_GBYE},
    {"Hbye", SOUND_HBYE},     {"fWish", SOUND_FWISH},       {"hWish", SOUND_HWISH},
};

// At 31 ticks a second, the 300 seconds of the level come to 9300 ticks.
constexpr StoryRules kRules{
    .levelTime = 300,
    .ticksPerSecond = 31,
    .bubbleDelay = 15,
    .happyPause = 20,
    .barRise = {.length = 24, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kMoodInterval = 60, kGirlsMoodInterval = 70;

// Unlike Quindle, a friend who has begun to sob stays so.
constexpr MoodStep kGirlWaiting[] = {
    {"normal", "watch", "watch1"}, {"watch", "tense", "tense1"}, {"tense", "sobbing", "sob1"}};
constexpr MoodStep kBoyWaiting[] = {
    {"normal", "watch", "watch2"}, {"watch", "tense", "tense2"}, {"tense", "sobbing", "sob2"}};
// A wrong drop skips the watching: from "normal" the boy goes straight to "tense", which takes two
// steps when he is only waiting.
constexpr MoodStep kBoyUpset[] = {
    {"normal", "tense", "tense2"}, {"watch", "tense", "tense2"}, {"tense", "sobbing", "sob2"}};
constexpr MoodSound kBoySounds[] = {
    {"sobbing", SOUND_SOB2}, {"watch", SOUND_WATCH2}, {"tense", SOUND_TENSED2}};

}  // namespace

Step4_Tinselby::Step4_Tinselby(Game& game)
    : Step_Tinselby(game, "Step4_Tinselby", kRules),
      quindle(addAsker("bubble", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      theBoy(addAsker("bubble1", {kBoyWaiting, kBoyUpset, kBoySounds}, kMoodInterval)),
      theGirl(addAsker("bubble2", {kGirlWaiting, kGirlUpset, kGirlSounds}, kGirlsMoodInterval)),
      theCat(addAsker("bubble3", {}, kMoodInterval)),
      theBunny(addAsker("bubble4", {}, kMoodInterval)) {
    looseItems({"cake", "juice", "juice1", "juice2"});
    // The cake gives up a slice; the glasses share one drag copy.
    stackItem("cake", "Dcake");
    for (const char* glass : {"juice", "juice1", "juice2"}) carriedAsItLooks(glass, "Djuice");

    cakeAndJuice();
    santaArrives();
    liningUp();
    handingOutGifts();
    dollAndDance();
}

void Step4_Tinselby::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Symbol26_903"), 4, call(&Self::actHint));
    bubbleScript(clip("guests-bubble"), 4);
    arrivalScripts(clip);
    giftScripts(clip);
    farewellScripts(clip);
}

void Step4_Tinselby::init() {
    quindle.appearAs(baby, "normal");
    theGirl.appearAs(child("girl"), "cakeAnim");
    theBoy.appearAs(child("boy"), "cakeAnim");
    theCat.appearAs(child("cat"), 1);
    theBunny.appearAs(child("bunny"), 1);
    sequence.after(4, [this] { child("boy.innerBoy").gotoAndPlay(2); }).then(8, [this] {
        quindle.pose("santaAnim");
    });
}

// Only Quindle is checked, since the friends ask "fr_wantGift" too. Requests made through offer()
// are not listed because offer() sets the hand itself.
void Step4_Tinselby::actHint() {
    if (quindle.asks("fr_wantGift")) hand1.gotoAndStop(kAtQuindleByChimney);
    if (quindle.asks("placeGift")) pointAt(child("hitDoll"), kAtDoll);
    if (quindle.asks("wantMusic")) pointAt(child("hitMusic"), kAtRadio);
}

// Pose and bubble are set together, as the bubble may have been left elsewhere, for instance at
// "bubbleSobbing" by quindleFailed().
void Step4_Tinselby::seatOnSofa(const char* label) {
    quindle.appearAs(baby1, label);
    quindle.bubble.standAt("bubbleOnTheSofa");
}

// The handlers outlive this call. They keep who and fill by reference and request as a bare
// pointer, so the first two must last as long as the level and request should be a string literal.
void Step4_Tinselby::answerFriend(Asker& who, const char* request, const char* copy, const char* place,
                                  HappinessBar& fill, Reaction reaction) {
    onDrop(
        copy, place, [&who, request] { return who.asks(request); },
        [this, &who, &fill, reaction] {
            who.answered();
            // The hand is put away before the reaction runs, so that a reaction is free to point
            // it somewhere new.
            stopPointing();
            gameScore += kActScore;
            fill.rise();
            reaction();
        });
}

}  // namespace merrimix::tinselby
