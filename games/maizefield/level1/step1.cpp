/*
 * Sets up the home level and holds the helpers its scenes share. The constructor makes the three
 * askers and binds reactions to request names; init places the characters and, after a short
 * delay, has Quindle ask for her car. From there the story moves by answers and by callbacks that
 * addScripts ties to clip frames. The carrying overrides keep the cupboard and the glue tray in
 * step with what is in hand.
 */
#include "games/maizefield/level1/step1.h"

namespace merrimix::maizefield {
namespace {

constexpr EffectName kEffects[] = {
    {"car", SOUND_TOYCAR},      {"wellDone", SOUND_WELLDONE},
    {"superb", SOUND_SUPERB},   {"awesome", SOUND_AWESOME},
    {"perfect", SOUND_PERFECT}, {"brindo", SOUND_BRINDO},
    {"remote", SOUND_BEEP},     {"highLightBtnsSound", SOUND_HIGHLIGHT1},
    {"star1", SOUND_STAR1},     {"star2", SOUND_STAR2},
    {"star3", SOUND_STAR3},
};

constexpr int kLevelTime = 420, kBonusPerSecond = 8;
constexpr int kFirstRequest = 5;
// Brindo says his sister's name now and then while he plays with his car.
constexpr int kBrindoSays = 20, kBrindoCycle = 100;

}  // namespace

Step1_Maizefield::Step1_Maizefield(Maizefield& game)
    : Step_Maizefield(game, "Step1_Maizefield", rulesOf(kLevelTime, kBonusPerSecond, kEffects),
                      {.praise = "great", .laughs = {SOUND_LAUGH, SOUND_LAUGHM}}),
      quindle(addAsker("hintH", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      brindo(addAsker("hintM", kBrindoTemper, kMoodInterval, {.bubbleCalms = true})),
      mom(addAsker("hintN", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})) {
    picturesAsDrawn({&brindo, &mom});
    // The clock stands still while the room turns into the craft table.
    holdBeat(Beat::Clock, [this] { return currentLabel() == "screen2"; });
    // Brindo's sounds are a step placed after the moods, so the label they read is the one the
    // mood step has left.
    addStep(after(Beat::Moods), [this] { brindoSounds(); });

    toysAndTv();
    thePhone();
    mumGoesOut();
    theTray();
    craft();
    theCap();
}

void Step1_Maizefield::addScripts(Scripts& clip) {
    hudScripts(clip);
    homeScripts(clip);
    craftScripts(clip);
}

void Step1_Maizefield::init() {
    quindle.appearAs(baby1, "normal");
    brindo.appearAs(brindo1, "normal");
    mom.appearAs(mom1, "normal");
    sequence.after(kFirstRequest, [this] { decideFirstAction(); });
}

void Step1_Maizefield::decideFirstAction() {
    quindle.pose("normal").ask("h_DcarH");
}

// An action without the h_ prefix is not one of her requests and gets no hand. For h_Dcap there is
// no hand either; the cap is just made pressable as a whole.
void Step1_Maizefield::actHintH() {
    if (!quindle.bubble.nextAction().starts_with("h_")) return;
    if (quindle.asks("h_baby1")) pointAt(baby1, "baby1");
    if (quindle.asks("h_baby2")) pointAt(baby2, "baby2");
    if (quindle.asks("h_Dtray")) pointAt(tray, "pick_tray");
    if (quindle.asks("h_Dshelf")) pointAt(shelf, "open_cupboard");
    if (quindle.asks("h_Dcap")) cap.pressableAsWhole();
}

void Step1_Maizefield::actHintN() {
    if (mom.asks("n_door1")) pointAt(door, "open_door");
}

// Brindo's bubble script needs a method to call, though his requests show no hand.
void Step1_Maizefield::actHintM() {}

// With h_Dtray open, the hand shows the drop place while Dtray is held; otherwise the cupboard
// returns to frame 2, undoing takeOut's frame 3, and the hand goes back to the tray. With h_Dglue
// open and nothing carried, tray3 and its hint are restored likewise.
void Step1_Maizefield::carryChanged() {
    if (quindle.asks("h_Dtray")) {
        if (carrying.holds("Dtray")) return pointAt(child("hitTray2"), "drop_tray2");
        shelf.gotoAndStop(2);
        pointAt(tray, "pick_tray");
    }
    if (quindle.asks("h_Dglue") && !carrying.any()) {
        tray3.gotoAndStop(2);
        hand1.gotoAndStop("pick_glue");
    }
}

// Returns the clip to be carried. For tray3 that is the separate Dtray3, and the base class is
// bypassed so that the tray itself stays in view.
Clip& Step1_Maizefield::takeOut(Clip& item) {
    if (&item == &tray3) {
        tray3.gotoAndStop(3);  // the glue is taken, the tray stays
        hand1.gotoAndStop(1);
        return child("Dtray3");
    }
    if (&item == &tray) shelf.gotoAndStop(3);
    return Step_Maizefield::takeOut(item);
}

// tray3 was never taken away, so there is nothing to put back; carryChanged resets its frame.
void Step1_Maizefield::putBack(Clip& item) {
    if (&item != &tray3) Step_Maizefield::putBack(item);
}

// Both seats move the bubble too, because the same bubble serves baby1 and baby2 and would
// otherwise stay beside the seat she left.
void Step1_Maizefield::sitByTheTable(const char* label) {
    quindle.appearAs(baby1, label).bubble.clip.moveTo({428, 213});
}

void Step1_Maizefield::sitOnTheSofa(const char* label) {
    quindle.appearAs(baby2, label).bubble.clip.moveTo({374, 230});
}

void Step1_Maizefield::liftQuindle(Clip& to, const char* hint) {
    stopQuindleMoods();
    carryTo(quindle, Dbaby, to, hint);
}

// Does not silence the laugh itself: the callback has to stop whatever sound it started, as the
// callers in home.cpp do.
void Step1_Maizefield::laughThen(Asker& who, const char* label, const char* effect, Reaction then) {
    who.pose(label);
    playEffects(effect);
    afterHappyPause(std::move(then));
}

// Counts while Brindo is at carM or normal_cap: the 20th tick starts his call, the 100th stops it
// and returns the count to 0. Another label silences him but keeps the count, so play broken off
// at 50 goes on with 51.
void Step1_Maizefield::brindoSounds() {
    if (!onHome()) return;
    const std::string label = brindo1.currentLabel();
    if (label != "carM" && label != "normal_cap") return sound.stopSound(SOUND_BRINDO);
    if (++loopCntT == kBrindoSays) playEffects("brindo");
    if (loopCntT == kBrindoCycle) {
        sound.stopSound(SOUND_BRINDO);
        loopCntT = 0;
    }
}

}  // namespace merrimix::maizefield
