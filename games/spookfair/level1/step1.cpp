#include "games/spookfair/level1/step1.h"

#include "games/spookfair/spookfair.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"doorOpen", SOUND_DOOROPEN}, {"bHappy", SOUND_BHAPPY}, {"bSob", SOUND_BSOB}, {"talk", SOUND_TALK},
    {"teddy", SOUND_TEDDY},       {"ring", SOUND_RING},     {"jump", SOUND_JUMP}, {"feather", SOUND_FEATHER},
    {"throw", SOUND_THROW},       {"shout", SOUND_SHOUT},   {"no", SOUND_NO},     {"yes", SOUND_THINK},
    {"chappy", SOUND_CHAPPY},     {"cangry", SOUND_CANGRY},
};

constexpr StoryRules kRules{
    .levelTime = 150,
    .bubbleDelay = 5,
    .happyPause = 40,
    .barRise = {.length = 35, .step = 8},
    .bonusPerSecond = 10,
    .effects = kEffects,
};
constexpr int kFirstRequest = 10;
constexpr int kMoodInterval = 80;

// One ladder serves her three places. A numbered label is a costume stage: it has no watching, and
// its sobbing stays.
constexpr MoodStep kWaiting[] = {
    {"sobbing1", "sobbing1"},     {"sobbing2", "sobbing2"},      {"sobbing3", "sobbing3"},
    {"sobbing4", "sobbing4"},     {"sobbing5", "sobbing5"},      {"normal", "watch", "watch"},
    {"normal", "tense", "tense"}, {"normal", "sobbing", "sob"},  {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},  {"sobbing", "tense", "tense"},
};
constexpr MoodStep kUpset[] = {
    {"normal", "tense", "tense"},
    {"normal", "sobbing", "sob"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
};
constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY},   {"sobbing", SOUND_SOB},     {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED}, {"momShout", SOUND_TENSED},
};
constexpr Temper kTemper{kWaiting, kUpset, kMoodSounds};

}  // namespace

Step1_Spookfair::Step1_Spookfair(Spookfair& game)
    : Step_Spookfair(game, "Step1_Spookfair", kRules, kCommonEffects),
      quindle(addAsker("bubble", kTemper, kMoodInterval)) {
    addStep(after(Beat::Display), [this] {
        // The wings lie behind either door; the witch's costume, the necklace and the wand behind the right.
        const bool leftOpen = door1.currentFrame() == 2, rightOpen = door2.currentFrame() == 2;
        part("wing").setInput(leftOpen || rightOpen);
        for (const char* item : {"dress1", "necklace", "stick"}) part(item).setInput(rightOpen);
    });
    looseItems({"dress", "dress1", "dress2", "stick", "basket", "shoes", "necklace", "wing", "bus", "card"});
    playingAndCalls();
    choosingACostume();
    dressingUp();
}

void Step1_Spookfair::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Hint01_935"), 3, call(&Self::actAppropriate));
    clip("cupboard3_761").at(1, stop).at(2, stop);
    morningScripts(clip);
    costumeScripts(clip);
    dressingScripts(clip);
}

void Step1_Spookfair::init() {
    actArr = {"fr_dress1", "fr_dress2"};
    quindle.appearAs(baby, "normal");
    quindle.bubble.mirror(true);  // on the rug her bubble is over her head, its tail to the right
    sequence.after(kFirstRequest, [this] { quindle.ask("fr_bus"); });
}

// Once the level is over, or the game unloaded, the clips that still run stay silent.
void Step1_Spookfair::playEffects(std::string_view name) {
    if (own.containerRemoved) return;
    Step_Spookfair::playEffects(name);
}

void Step1_Spookfair::gameOver(int n) {
    if (n == 1) own.dressChosen = true;
    Step_Spookfair::gameOver(n);
}

void Step1_Spookfair::actAppropriate() {
    if (quindle.asks("pickPhone")) hand1.gotoAndStop(kAtPhone);
    if (quindle.asks("fr_bus") && !carrying.holds("Dbus")) hand1.gotoAndStop(kAtBus);
    if (quindle.asks("giveWings") && !carrying.holds("Dwing")) hand1.gotoAndStop(kAtWings);
    if (quindle.asks("makeMeStand")) hand1.gotoAndStop(kAtSeatedQuindle);
    if (quindle.asks("clickMe") || quindle.asks("turnMe")) hand1.gotoAndStop(kAtQuindle);
}

// The hand leaves the bus and the wings while they are carried, and comes back if they return.
void Step1_Spookfair::carryChanged() {
    if (quindle.asks("fr_bus")) hand1.gotoAndStop(carrying.holds("Dbus") ? kNoHint : kAtBus);
    if (quindle.asks("giveWings")) hand1.gotoAndStop(carrying.holds("Dwing") ? kNoHint : kAtWings);
}

void Step1_Spookfair::swingDoor(std::string_view request, Clip& door, Clip& other, int to, Reaction done) {
    onTap(quindle, request, door.name, [this, name = std::string(request), &door, &other, to, done] {
        if (door.currentFrame() == to) return;
        door.gotoAndStop(to);
        playEffects(to == 2 ? "doorOpen" : "doorClose");
        if (other.currentFrame() != to) {
            // The bubble shows the wardrobe as it now stands, with the other door still to tap.
            bool leftStandsOpen = (&door == &door1) == (to == 2);
            quindle.bubble.clip.child("hint").gotoAndStop(name + (leftStandsOpen ? "-left" : "-right"));
            hand1.gotoAndStop(&other == &door1 ? kAtLeftDoor : kAtRightDoor);  // on the door still to swing
            return;
        }
        rightAct(quindle);
        done();
    });
}

std::string Step1_Spookfair::drawTask() {
    return drawWithoutRepeat(actArr, stage().random());
}

}  // namespace merrimix::spookfair
