/*
 * Runs the parts of the level that the dining room (label screen1) and the store room (screen2)
 * share. The constructor adds the two askers, puts the stage in its starting state and wires up
 * both rooms; init then has grandmother ask for the cloth, and nextAction names the request in
 * hand. A drag passes through takeOut and carryChanged, and putBack or wrongDrop when it fails.
 * Expressions end in expDone, which gives picking back. Where a method serves both rooms, the
 * current label picks the lists and counters it works on.
 */
#include "games/maizefield/level5/step4.h"

#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {
namespace {

constexpr EffectName kEffects[] = {
    {"thanx", SOUND_THANX},
    {"hurray", SOUND_HURRAY},
    {"no", SOUND_NO},
    {"wrong", SOUND_WRONG},
    {"knock", SOUND_KNOCK},
    {"kiss", SOUND_KISS},
    {"good_job", SOUND_GOODJOB},
    {"well_doneGM", SOUND_WELLDONEGM},
    {"right_select", SOUND_RIGHT},
    {"wrong_select", SOUND_WRONGSELECT},
    {"obj_appear", SOUND_OBJAPPEAR},
    {"hint", SOUND_HINT},
    {"extra_hint", SOUND_EXTRAHINT},
    {"try_again", SOUND_TRY},
    {"love_you", SOUND_LOVE},
    {"come_on", SOUND_COMEON},
    {"good", SOUND_GOOD},
    {"fingerClap", SOUND_FINGERCLAP},
    {"sparkle", SOUND_HINT},
    {"lamp", SOUND_LAMP},
    {"dustbin", SOUND_DUSTBIN},
};

constexpr int kLevelTime = 480, kBonusPerSecond = 10, kRise = 6;
constexpr int kHints = 3, kRefillStep = 4;
const std::vector<std::string> kDiningPraise = {"good_job", "thumbs_up", "kiss", "clap", "laugh", "love_you"};
const std::vector<std::string> kDismay = {"no", "wrong", "come_on", "try_again"};

}  // namespace

Step4_Maizefield::Step4_Maizefield(Maizefield& game)
    : Step_Maizefield(game, "Step4_Maizefield", rulesOf(kLevelTime, kBonusPerSecond, kEffects, kRise),
                      {.praise = "welldone", .laughs = {SOUND_LAUGH, SOUND_LAUGHM}}),
      quindle(addAsker("hintH", kQuindleTemper, kMoodInterval, {.bubbleCalms = true})),
      gm(addAsker("hintGM", kGrownUpTemper, kMoodInterval, {.bubbleCalms = true})) {
    picturesAsDrawn({&gm});
    // Runs once a pass, after the moods, so kRefillStep counts passes.
    addStep(after(Beat::Moods), [this] { refillHints(); });
    setScreen();
    theTable();
    theVisitors();
    theDecorations();
    theMeal();
    theStore();
}

void Step4_Maizefield::addScripts(Scripts& clip) {
    hudScripts(clip);
    diningScripts(clip);
    storeScripts(clip);
}

void Step4_Maizefield::init() {
    gm.appearAs(GM1, "normal");
    sequence.after(5, [this] {
        nextAction = "gm_Dcloth";
        gm.pose("normal").mood.restart();
        gm.ask(nextAction);
    });
}

// Called by the constructor and again on the return from the store room. The second time isHidden
// is true, so goBackToScreen1 builds on a stage where everything has just been hidden.
void Step4_Maizefield::setScreen() {
    for (Clip* gone : {&baby1, &baby2, &baby3, &GM3, &GM2, &trolly}) gone->hide();
    knock.hide().gotoAndStop("stopF");
    for (const char* meal : {"soup1", "soup2", "juice1", "juice2", "milk", "pie", "turkey", "candle"})
        child(meal).hide();
    btnHint1.hide().setInput(false);
    for (const std::string& place : objArray) {
        child(place).hide().setInput(false);
        child(place + "_1").hide().setInput(false);
    }
    for (const char* zone : {"hitBaby2", "hitBaby3", "food", "hitGM1", "hitGM2", "hitCandle"})
        child(zone).setInput(false);
    if (isHidden) goBackToScreen1();
}

// Draws one expression and refills the pool at once if that was the last, so the next draw has
// something to take. Laugh and clap are ended here, by a timed pause that stops their sounds and
// calls expDone.
void Step4_Maizefield::drawExpression(std::vector<std::string>& pool,
                                      const std::vector<std::string>& refill) {
    const std::string shown = drawWithoutRepeat(pool, stage().random());
    if (pool.empty()) pool = refill;
    quindle.pose(shown);
    if (shown == "laugh" || shown == "clap") {
        playEffects(shown);
        afterHappyPause([this] {
            playAll({"stopClap", "stopLaugh"});
            quindle.pose("normal").mood.restart();
            expDone();
        });
    }
}

void Step4_Maizefield::praise() {
    drawExpression(rightExpArr, kDiningPraise);
}

void Step4_Maizefield::scold() {
    drawExpression(wrongExpArr, kDismay);
}

// In the store room this also clears exp1, so the next find can be praised. After the last piece
// it leaves early for the thanks, and canPick is not given back.
void Step4_Maizefield::expDone() {
    playEffects("stopTalk");
    quindle.pose("normal").mood.restart();
    if (inStore()) {
        exp1 = false;
        if (hiddenArr.empty()) return void(quindle.pose("thanx_for_collecting"));
    }
    canPick = true;
}

void Step4_Maizefield::refillHints() {
    // The store room's button, and the dining room's, fill up again one hint a pass once they are empty.
    const bool store = inStore();
    if (store ? hiddenArr.empty() : objArray.empty()) return;
    int& left = store ? hintC : hintC1;
    bool& filling = store ? hintFlag : hintFlag1;
    int& ticks = store ? timeCounter2 : timeCounter21;
    Clip& button = store ? child("btnHint") : btnHint1;
    if (left == 0) filling = true;
    // The picture moves on one frame every fourth pass, and reaching last1 adds a hint. Filling
    // starts at 0 and lasts through 1 and 2 up to 3; a count of 2 reached by spending a hint does
    // not start it.
    if (!filling || ++ticks < kRefillStep) return;
    ticks = 0;
    button.nextFrame();
    if (!button.at("last1")) return;
    button.gotoAndStop(1);
    button.child("hintCnt").setText(++left);
    if (left == kHints) filling = false;
}

// The food lies on the trolley, so lifting it swaps the trolley's picture and hands the drag a
// separate clip, Dfood. putBack undoes both the picture and the input.
Clip& Step4_Maizefield::takeOut(Clip& item) {
    if (item.name == "food") {
        trolly.gotoAndStop("empty_trolly");
        item.setInput(false);
        return child("Dfood");
    }
    return Step_Maizefield::takeOut(item);
}

void Step4_Maizefield::putBack(Clip& item) {
    if (&item == &trolly || item.name == "food") {
        trolly.gotoAndStop(1);
        child("food").pressableAsWhole();
        return;
    }
    Step_Maizefield::putBack(item);
}

void Step4_Maizefield::carryChanged() {
    if (!carrying.any()) return;
    if (carrying.holds("Dcloth") && gm.asks("gm_Dcloth")) hand1.gotoAndStop("drop_cloth");
    if (carrying.holds("Dcandle1") && gm.asks("gm_Dcandle")) pointAt(child("hitCandle"), "drop_candle");
    if (carrying.holds("Dchair_cloth_1") && quindle.asks("h_Dchair_cloth_1")) {
        hand1.gotoAndStop("drop_chair_cloth");
        child("chair_cloth").glow = {{255, 255, 0}, 10};
    }
    if (carrying.holds("Djar_1") && quindle.asks("h_Djar_1")) {
        hand1.gotoAndStop("drop_jar");
        Clip& jar = child("jar");
        jar.show().pressableAsWhole();
        // Half alpha marks the jar as a preview of where it goes. The test for alpha 1 below tells
        // this preview from a jar that really stands there.
        jar.alpha = 0.5;
        jar.glow = {{255, 255, 0}, 10};
    }
    const std::string held = carrying.dragObject()->name;  // "D" and the item
    // The other decorations light their places once the jar is standing. Dropping the leading D
    // and the final _1 gives the place: Dchair_cloth_1 has 14 letters, so 11 are taken from index
    // 1, leaving chair_cloth.
    if (held.ends_with("_1") && child("jar").visible && child("jar").alpha == 1)
        child(held.substr(1, held.size() - 3)).glow = {{255, 255, 0}, 10};
    if (carrying.holds("Dfood")) hand1.gotoAndStop("drop_food");
}

void Step4_Maizefield::wrongDrop() {
    for (const std::string& place : objArray) child(place).glow = {};
    if (carrying.holds("Dcandle1")) child("hitCandle").setInput(false);
    Step_Maizefield::wrongDrop();
}

}  // namespace merrimix::maizefield
