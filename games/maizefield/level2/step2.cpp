/*
 * Runs the farm's requests and leads over to the barn. The constructor sets up the askers, the
 * tick steps and the taps; init then fills randomArr, and showScreenB starts the first request
 * after a short wait. randomHint is the step both screens share: it counts in randomCnt, then
 * draws the next request on the farm or hands over to guideNext in the barn, with nextAction
 * holding what was drawn. Beside it stand tick checks for the turkeys and overrides that decide
 * what happens when an item is taken, carried or dropped.
 */
#include "games/maizefield/level2/step2.h"

#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {
namespace {

constexpr EffectName kEffects[] = {
    {"car", SOUND_CAR},
    {"gateOpen", SOUND_GATEO},
    {"gateClose", SOUND_GATEC},
    {"thanx", SOUND_THANX},
    {"hi", SOUND_HI},
    {"hiMom", SOUND_HIMOM},
    {"say_granny", SOUND_GRANNY},
    {"city", SOUND_CITY},
    {"nature", SOUND_NATURE},
    {"turkey", SOUND_TURKEY},
    {"turkey_squeak", SOUND_TURKEYSQ},
    {"right_select", SOUND_RIGHT},
    {"wrong_select", SOUND_WRONGSELECT},
    {"obj_appear1", SOUND_OBJAPPEAR1},
    {"obj_appear2", SOUND_OBJAPPEAR2},
    {"hint", SOUND_HINT},
    {"extra_hint", SOUND_EXTRAHINT},
    {"try_again", SOUND_TRY},
    {"unshaped", SOUND_UNSHAPED},
    {"raw", SOUND_RAW},
    {"love_you", SOUND_LOVE},
    {"dnt_run", SOUND_DNTRUN},
    {"good", SOUND_GOOD},
    {"yesGP", SOUND_YESGP},
    {"kiss", SOUND_KISS},
    {"niceGP", SOUND_NICEGP},
    {"hiKids", SOUND_HIG},
    {"yeahGP", SOUND_YEAH},
    {"laughGP", SOUND_LAUGHGP},
};

constexpr int kLevelTime = 420, kBonusPerSecond = 10;
constexpr int kSetUp = 10;
// The coop squeaks once in each hundred ticks while the turkeys are shut in.
constexpr int kSqueakAt = 15, kSqueakCycle = 100;

}  // namespace

Step2_Maizefield::Step2_Maizefield(Maizefield& game)
    : Step_Maizefield(game, "Step2_Maizefield", rulesOf(kLevelTime, kBonusPerSecond, kEffects),
                      {.praise = "great", .laughs = {SOUND_LAUGH, SOUND_LAUGHGP}}),
      quindle(addAsker("hintH", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      mom(addAsker("hintM", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      dad(addAsker("hintD", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      gm(addAsker("hintGM", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})),
      gp(addAsker("hintGP", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})) {
    picturesAsDrawn({&gp});
    addStep(before(Beat::Bubbles), [this] { coopSqueak(); });
    // Both run on every tick whatever the screen, and each tests for its own screen first.
    addStep(after(Beat::Moods), [this] {
        extraHint();
        eatingTest();
    });
    setScreen();

    theBerries();
    theYard();
    theField();
    theIcon();
    theSearch();
    theChase();
}

void Step2_Maizefield::addScripts(Scripts& clip) {
    hudScripts(clip);
    farmScripts(clip);
    searchScripts(clip);
    chaseScripts(clip);
}

void Step2_Maizefield::init() {
    setScreen();
    randomArr = {"gp_Dberry1", "gm_Dberry2", "gp_Dberry3"};
    showScreenB();
}

void Step2_Maizefield::onDown(const PointerEvent& event) {
    Step_Maizefield::onDown(event);
}

void Step2_Maizefield::setScreen() {
    canPick = false;  // busy until the farm is set
    btnChoose.hide().setInput(false);
    gotoAndStop("screenB");
    playEffects("nature");
}

void Step2_Maizefield::showScreenB() {
    if (!onFarm()) return;
    sound.stopSound(SOUND_TURKEY);
    for (const char* zone : {"hitFloor1", "hitBrindo", "hitGP2", "hitDad4", "hitGM2", "hitTurkey", "hitSeed"})
        child(zone).setInput(false);
    hideAll({"turkey3", "turkey4", "baby2", "baby3", "baby4", "baby5", "mom2", "mom3", "mom4", "dad2", "dad3",
             "dad4", "GP2", "GM2"});
    child("seed1").hide();
    child("seed2").hide();
    for (const char* bush : {"berry1", "berry2", "berry3"}) child(bush).setInput(false);
    gm.appearAs(GM1, "normal");
    gp.appearAs(GP1, "normal");
    // Picking opens together with the first request, which makes randomCnt 1.
    sequence.after(kSetUp, [this] {
        canPick = true;
        randomHint();
    });
}

// Counts before anything else, because later stages go by the number: on the farm, calls 1 to 3
// draw the three berry requests, and call 4, with the list empty, brings the family.
void Step2_Maizefield::randomHint() {
    ++randomCnt;
    if (inBarn()) return guideNext();
    if (!randomArr.empty()) {
        nextAction = drawWithoutRepeat(randomArr, stage().random());
        // The prefix chooses the asker: "gp_Dberry1" goes to gp, while "gm_Dberry2", like any name
        // without "gp_", goes to gm.
        Asker& asker = nextAction.starts_with("gp_") ? gp : gm;
        // The basket in the bubble holds the berries that are in the basket by now.
        Clip& picture = asker.bubble.clip.child("hint").gotoAndStop(nextAction);
        picture.child("basketNow").gotoAndStop(basketB.currentFrame());
        asker.pose("normal").ask(nextAction);
        return;
    }
    if (randomCnt == 4) familyArrives();
}

void Step2_Maizefield::familyArrives() {
    quindle.appearAs(baby2, "come_in");
    dad.appearAs(dad2, "come_in");
    mom.appearAs(mom2, "come_in");
    for (Clip* who : {&baby2, &dad2, &mom2}) who->pressableAsWhole();
    baby2.child("b2").gotoAndPlay(2);
    dad2.child("d2").gotoAndPlay(2);
    mom2.child("m2").gotoAndPlay(2);
    playAll({"appear", "turkey_squeak"});
    nextAction = "gm_gate";
    // Filled ahead for guideNext. Until the barn opens randomHint must not run again, or it would
    // put "raw1" to gm as a request.
    randomArr = {"raw1", "rightB1"};  // the first two finds in the barn, shown by the hand
}

// Frame 1 is the shut coop. The count squeaks at 15 and starts anew at 100, so squeaks fall on
// ticks 15, 115 and 215. Off the farm or with the coop open it pauses and keeps its value.
void Step2_Maizefield::coopSqueak() {
    if (!onFarm() || coop.currentFrame() != 1) return;
    if (++loopCntT == kSqueakAt) playEffects("turkey_squeak");
    if (loopCntT == kSqueakCycle) loopCntT = 0;
}

// isCan1 is set before the one-tick wait, so the cheer is queued once although this test runs on
// every tick.
void Step2_Maizefield::eatingTest() {
    if (!onFarm() || isCan1 || !turkey3.visible || !turkey4.visible) return;
    if (turkey3.currentLabel() != "eat" || turkey4.currentLabel() != "eat") return;
    isCan1 = true;
    sequence.after(1, [this] {
        turkey3.gotoAndStop("eat1");
        turkey4.gotoAndStop("eat1");
        quindle.pose("hurray");
    });
}

void Step2_Maizefield::laughThen(const char* label, Reaction then) {
    quindle.pose(label);
    playEffects("laugh");
    afterHappyPause([this, then = std::move(then)] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        // Quindle is back to normal before the follow-up runs, so a pose set by it is not
        // overwritten.
        quindle.pose("normal").mood.restart();
        then();
    });
}

// Returns the clip to carry in place of the one taken: Dberry for a bush, Dpumpkin for the pumpkin
// baby5 holds. Other items are left to the base class.
Clip& Step2_Maizefield::takeOut(Clip& item) {
    if (item.name.starts_with("berry")) {
        item.gotoAndStop(2);  // the bush stays, picked
        return child("Dberry");
    }
    if (&item == &baby5) {
        baby5.gotoAndStop("normal");
        return child("Dpumpkin");
    }
    return Step_Maizefield::takeOut(item);
}

void Step2_Maizefield::wrongDrop() {
    // Berries and the pumpkin go only into their baskets.
    if (carrying.holds("Dberry") || (carrying.holds("Dpumpkin") && quindle.asks("h_Dpumpkin")) ||
        (carrying.holds("Dpumpkin") && nextAction.starts_with("h_Dpumpkin")))
        return;
    if (carrying.holds("Dseed") && quindle.asks("h_Dseed")) stopPointing();
    Step_Maizefield::wrongDrop();
}

// A berry points to its basket whoever asked, but the seed points to its spot only while Quindle
// asks for it.
void Step2_Maizefield::carryChanged() {
    if (carrying.holds("Dberry")) pointAt(basketB, "drop_berry");
    if (carrying.holds("Dseed") && quindle.asks("h_Dseed")) pointAt(child("hitSeed"), "drop_seed");
}

}  // namespace merrimix::maizefield
