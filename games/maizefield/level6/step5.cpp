/*
 * Sets up the feast level and holds the helpers its scenes share. The constructor creates the six
 * askers first, because the four scene methods called in its body tie their reactions to them.
 * init then poses the cast and schedules the first question, and from there nextAction carries the
 * code of the question due from scene to scene. Items that are picked up pass through takeOut and,
 * when dropped astray, through putBack, which has to undo exactly what takeOut did.
 */
#include "games/maizefield/level6/step5.h"

#include <utility>

#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {
namespace {

constexpr EffectName kEffects[] = {
    {"thanx", SOUND_THANX},
    {"allClap", SOUND_CLAP1},
    {"stopAllClap", SOUND_CLAP1, EffectName::Stop},
    {"yes", SOUND_YES},
    {"laughGP", SOUND_LAUGHGP},
    {"magic", SOUND_MAGIC},
    {"fingerClap", SOUND_FINGERCLAP},
    {"clock", SOUND_CLOCK},
    {"wellDone", SOUND_WELLDONE},
    {"brindo", SOUND_BRINDO},
    {"allYes", SOUND_ALLYES},
    {"niceGM", SOUND_NICEGM},
    {"thanxGM", SOUND_THANXGM},
    {"thanxAll", SOUND_THANXALL},
    {"love_you", SOUND_LOVE},
    {"love_youALL", SOUND_LOVEALL},
    {"loveYouAll", SOUND_LOVEYOUALL},
    {"eat", SOUND_EATC},
    {"prayer", SOUND_PRAYER},
};

constexpr int kLevelTime = 300, kBonusPerSecond = 8, kRise = 6;
// putBack shows these pieces again after the feast scene has hidden some of them, so the list must
// name the same nine as the one there. The order does not matter here.
const char* const kCutlery[] = {"forkH",  "spoonGM", "forkGM",  "spoonM", "forkM",
                                "spoonD", "forkD",   "spoonGP", "forkGP"};

}  // namespace

Step5_Maizefield::Step5_Maizefield(Maizefield& game)
    : Step_Maizefield(game, "Step5_Maizefield", rulesOf(kLevelTime, kBonusPerSecond, kEffects, kRise),
                      {.praise = "great", .laughs = {SOUND_LAUGH, SOUND_LAUGHM}}),
      quindle(addAsker("hintH", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      mom(addAsker("hintM", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      brindo(addAsker("hintN", kBrindoTemper, kMoodInterval, {.bubbleCalms = true})),
      dad(addAsker("hintD", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      gp(addAsker("hintGP", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      gm(addAsker("hintGM", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})) {
    picturesAsDrawn({&gp, &gm});
    theMagic();
    theCaps();
    theMeal();
    theDrinks();
}

void Step5_Maizefield::addScripts(Scripts& clip) {
    hudScripts(clip);
    feastScripts(clip);
}

void Step5_Maizefield::init() {
    table.gotoAndStop(2);
    for (int n = 1; n <= 6; ++n) child("chair" + std::to_string(n)).gotoAndStop(2);
    hideAll({"cap", "toy", "toy1"});
    for (const char* zone : {"hitCap", "hitServe", "hitSoup"}) child(zone).setInput(false);
    quindle.appearAs(baby1, "normal");
    mom.appearAs(mom1, "normal");
    brindo.appearAs(brindo1, "normal");
    dad.appearAs(dad1, "normal");
    gp.appearAs(GP1, "normal");
    gm.appearAs(GM1, "normal");
    sequence.after(5, [this] { decideFirstAction(); });
}

void Step5_Maizefield::decideFirstAction() {
    quindle.pose("normal");
    gm.pose("normal");
    nextAction = "gm_Dhat";
    gm.ask(nextAction);
}

void Step5_Maizefield::everyone(std::initializer_list<Asker*> who, const Frame& pose) {
    for (Asker* one : who) one->pose(pose);
}

// Plays a laugh and holds the story until it is over. The callback is moved into the closure
// because it runs after this method has returned. The sounds stop and the mood restarts before it
// is called, so it can ask a question straight away without laughter running over it.
void Step5_Maizefield::laughs(const char* label, Reaction then, std::initializer_list<const char*> effects) {
    quindle.pose(label);
    for (const char* effect : effects) playEffects(effect);
    afterHappyPause([this, then = std::move(then)] {
        playAll({"stopLaugh", "stopAllClap"});
        for (const int id : {SOUND_LAUGHGP, SOUND_LAUGHM, SOUND_LAUGHN}) sound.stopSound(id);
        quindle.mood.restart();
        then();
    });
}

// What follows a gift is a question answered by tapping baby1, h_baby2 after the hat for example,
// so she is made pressable here for the scenes that use this.
void Step5_Maizefield::giveToHer(const char* pose) {
    playAll({"stopCry", "stopSob"});
    sound.stopSound(SOUND_WATCH);
    sound.stopSound(SOUND_TENSED);
    quindle.pose(pose);
    baby1.pressableAsWhole();
}

void Step5_Maizefield::askJuice() {
    // Mum asks for her juice once, whichever meal ends last.
    if (std::exchange(juiceAsked, true)) return;
    mom.ask("m_Djuice");
}

void Step5_Maizefield::actHintH() {
    // The hand only shows the spoon: pointing at it as at a drop place would switch it off for good
    // when the pointing stops, as it does when something else is dropped astray.
    if (quindle.asks("h_DspoonH") || quindle.asks("h_Dspoon")) hand1.gotoAndStop("spoonH");
    carryChanged();
}

void Step5_Maizefield::actHintGM() {
    carryChanged();
}

// Changes the picture left behind and returns the clip to be dragged. The cap heap, plate2 and the
// pie step one frame on; soups, glasses and juices are served in pairs, so tapping either one
// hides both and a single clip stands for the two.
Clip& Step5_Maizefield::takeOut(Clip& item) {
    if (item.name == "cap") {
        item.nextFrame();  // one cap from the heap
        return child("Dcap");
    }
    if (item.name == "plate2" || item.name == "pie") {
        item.nextFrame();
        return child("D" + item.name);
    }
    if (item.name == "soupD" || item.name == "soupGP") {
        hideAll({"soupD", "soupGP"});
        return child("Dsoup");
    }
    if (item.name == "glass1" || item.name == "glass2") {
        hideAll({"glass1", "glass2"});
        return child("Dglass");
    }
    if (item.name == "juice1" || item.name == "juice2") {
        hideAll({"juice1", "juice2"});
        return child("Djuice");
    }
    return Step_Maizefield::takeOut(item);
}

// The mirror of takeOut: a cap taken from frame 1 leaves the heap at 2, and a drop astray returns
// it to 1. A case added there needs its opposite here.
void Step5_Maizefield::putBack(Clip& item) {
    if (item.name == "cap" || item.name == "plate2" || item.name == "pie") return void(item.prevFrame());
    for (const auto& pair : {std::pair{"soupD", "soupGP"}, {"glass1", "glass2"}, {"juice1", "juice2"}})
        if (item.name == pair.first || item.name == pair.second) {
            child(pair.first).show();
            child(pair.second).show();
            return;
        }
    // There is no return here, unlike the cases above: the cutlery comes back first, then the base
    // class puts back the spoon itself.
    if (item.name == "spoonH")
        for (const char* piece : kCutlery) child(piece).show();
    Step_Maizefield::putBack(item);
}

void Step5_Maizefield::wrongDrop() {
    for (const char* zone : {"hitCap", "hitServe", "hitSoup"}) child(zone).setInput(false);
    stopPointing();
    Step_Maizefield::wrongDrop();
}

void Step5_Maizefield::carryChanged() {
    if (carrying.holds("Dcap1") && quindle.asks("h_Dcap1")) pointAt(child("hitCap"), "drop_cap");
    // currentSTR is filled by randomHint, so the hand shows a wearer only while one has been
    // drawn.
    if (carrying.holds("Dcap") && !currentSTR.empty()) hand1.gotoAndStop(currentSTR);
}

}  // namespace merrimix::maizefield
